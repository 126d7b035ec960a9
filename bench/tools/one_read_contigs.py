#!/usr/bin/env python3
"""Writes an assembly of many contigs of one read each, PREFIX.ace, and its
per-read quality file PREFIX.qual, for the memory a contig costs of itself.

    one_read_contigs.py [--no-template] PREFIX CONTIGS [READ_LENGTH]

Each contig is one 'U' read (default 100 bases) laid on a consensus of the
same bases, with BQ, one BS line and a phrap-style DS line that names the
read's template (with --no-template, a DS line without TEMPLATE: and
DIRECTION:, as Newbler writes it); the bases are the same in every contig.
"""
import sys

BASES = "ACGTTGCAAGGCTTACCGATGCATTGACCTAGGCTAACGTTAGCCATGGATCCTAGTCAA"


def wrapped(text, width=50):
    return "\n".join(text[i:i + width] for i in range(0, len(text), width))


def main():
    args = sys.argv[1:]
    with_template = "--no-template" not in args
    args = [a for a in args if a != "--no-template"]
    if len(args) not in (2, 3):
        sys.exit(__doc__)
    prefix, contigs = args[0], int(args[1])
    length = int(args[2]) if len(args) == 3 else 100
    bases = (BASES * (length // len(BASES) + 1))[:length]
    qualities = " ".join(str(20 + i % 21) for i in range(length))
    with open(prefix + ".ace", "w") as ace, open(prefix + ".qual", "w") as qual:
        ace.write(f"AS {contigs} {contigs}\n\n")
        for c in range(1, contigs + 1):
            read = f"single{c:07d}.b1"
            template = f" TEMPLATE: single{c:07d} DIRECTION: fwd" if with_template else ""
            ace.write(f"CO Contig{c} {length} 1 1 U\n{wrapped(bases)}\n\n"
                      f"BQ\n {qualities}\n\n"
                      f"AF {read} U 1\nBS 1 {length} {read}\n\n"
                      f"RD {read} {length} 0 0\n{wrapped(bases)}\n\n"
                      f"QA 1 {length} 1 {length}\n"
                      f"DS CHROMAT_FILE: {read} PHD_FILE: {read}.phd.1 "
                      f"TIME: Tue Mar  4 10:12:00 2025{template}\n\n")
            qual.write(f">{read}\n{qualities}\n")


if __name__ == "__main__":
    main()
