#!/usr/bin/env python3
"""Writes small hostile inputs into FOLDER, for bench/hostile_inputs.sh:

  announces-contigs.ace.gz  8 KB of gzip whose AS line announces 2,500,000
                            contigs; it holds one
  reads-announced.ace.gz    40,000 reads whose RD lines announce 2^31 bases
  reads-honest.ace.gz       the same reads with their true base counts
  repeated-names.ace        18,000 one-base reads of one contig, all of one name
  repeated-names.qual       100,000 quality records of that name (about 1 MB
                            in all with the ACE file)
  distinct-names.ace/.qual  the same with every read and record named apart

Usage: hostile_inputs.py FOLDER
"""
import gzip
import os
import random
import sys


def contig(name, reads, read_name, announced=None, bases="ACGTACGTAC"):
    out = [f"CO {name} {len(bases)} {reads} 0 U\n{bases}\n\nBQ\n"
           + " ".join("30" for _ in bases) + "\n\n"]
    out += [f"AF {read_name(r)} U 1\n" for r in range(reads)]
    out.append("\n")
    for r in range(reads):
        count = len(bases) if announced is None else announced
        out.append(f"RD {read_name(r)} {count} 0 0\n{bases}\n\nQA 1 {len(bases)} 1 {len(bases)}\n"
                   f"DS CHROMAT_FILE: {read_name(r)} PHD_FILE: x TIME: x\n\n")
    return "".join(out)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(7)

    # Filler lines of random letters keep the compressed file near 8 KB.
    text = "AS 2500000 1\n\n" + contig("c0", 1, lambda r: "r0")
    while len(gzip.compress(text.encode(), 9)) < 8 * 1024 - 200:
        text += "".join(rng.choice("ACGT") for _ in range(60)) + "\n"
    with gzip.open(os.path.join(folder, "announces-contigs.ace.gz"), "wt", compresslevel=9) as f:
        f.write(text)

    reads = 40000
    for kind, announced in (("announced", 2**31), ("honest", None)):
        body = contig("c0", reads, lambda r: f"r{r}", announced)
        with gzip.open(os.path.join(folder, f"reads-{kind}.ace.gz"), "wt") as f:
            f.write(f"AS 1 {reads}\n\n" + body)

    # One-base reads without QA or DS lines, and records of one value: about
    # 1 MB in all.
    for kind, name in (("repeated", lambda k: "s"), ("distinct", lambda k: f"s{k}")):
        with open(os.path.join(folder, f"{kind}-names.ace"), "w") as f:
            f.write("AS 1 18000\nCO c0 1 18000 0 U\nA\n\nBQ\n30\n\n"
                    + "".join(f"AF {name(r)} U 1\n" for r in range(18000)) + "\n"
                    + "".join(f"RD {name(r)} 1 0 0\nA\n\n" for r in range(18000)))
        with open(os.path.join(folder, f"{kind}-names.qual"), "w") as f:
            f.write("".join(f">{name(k)}\n20\n" for k in range(100000)))


if __name__ == "__main__":
    main(sys.argv[1])
