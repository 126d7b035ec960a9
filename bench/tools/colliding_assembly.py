#!/usr/bin/env python3
"""Writes an ACE assembly and its quality file whose read and template names
all share one value of the fixed string hash (h = 5h + c), or, for comparison,
names of the same length that do not.

    colliding_assembly.py PREFIX READS CONTIGS colliding|distinct

Each name is "FHX" and sixteen two-letter blocks, then ".b1" or ".g1" for the
two reads of a template. Colliding names take every block from AF and BA,
which add the same to the hash (5*'A' + 'F' == 5*'B' + 'A'); distinct names
take random letters. Reads are 60 bases at depth 6, mates 'U' and 'C'.
"""
import random
import sys

READ_LENGTH = 60
DEPTH = 6


def template_names(count, kind, rng):
    names = []
    for t in range(count):
        if kind == "colliding":
            blocks = ["AF" if (t >> b) & 1 else "BA" for b in range(16)]
        else:
            blocks = [rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                      for _ in range(16)]
        names.append("FHX" + "".join(blocks))
    return names


def main(prefix, reads, contigs, kind):
    rng = random.Random(20)
    per_contig = reads // contigs
    templates = template_names((reads + 1) // 2, kind, rng)
    step = READ_LENGTH // DEPTH
    with open(prefix + ".ace", "w") as ace, open(prefix + ".qual", "w") as qual:
        ace.write(f"AS {contigs} {per_contig * contigs}\n\n")
        read_index = 0
        for c in range(contigs):
            length = step * per_contig + READ_LENGTH
            consensus = "".join(rng.choice("ACGT") for _ in range(length))
            ace.write(f"CO Contig{c + 1} {length} {per_contig} 0 U\n")
            for i in range(0, length, 50):
                ace.write(consensus[i:i + 50] + "\n")
            ace.write("\nBQ\n")
            for i in range(0, length, 50):
                ace.write(" ".join("30" for _ in consensus[i:i + 50]) + "\n")
            ace.write("\n")
            placed = []
            for k in range(per_contig):
                r = read_index + k
                name = templates[r // 2] + (".b1" if r % 2 == 0 else ".g1")
                start = 1 + k * step
                placed.append((name, start, "U" if r % 2 == 0 else "C", templates[r // 2]))
                ace.write(f"AF {name} {placed[-1][2]} {start}\n")
            ace.write("\n")
            for name, start, flag, template in placed:
                bases = consensus[start - 1:start - 1 + READ_LENGTH]
                ace.write(f"RD {name} {len(bases)} 0 0\n{bases}\n\n")
                ace.write(f"QA 1 {len(bases)} 1 {len(bases)}\n")
                direction = "fwd" if flag == "U" else "rev"
                ace.write(f"DS CHROMAT_FILE: {name} TEMPLATE: {template} DIRECTION: {direction}\n\n")
                qual.write(f">{name}\n" + " ".join(str(20 + (i % 20)) for i in range(len(bases))) + "\n")
            read_index += per_contig


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[4] not in ("colliding", "distinct"):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4])
