#!/usr/bin/python3
"""Compares Biopython's parse of each real assembler file with its parse of
the same file written back by the library (RewriteAce: the streaming reader,
then WriteAce for every contig after an AS line).

The written file must give the same contigs, consensus sequences, qualities,
reads, AF entries, QA lines, DS fields and base segments. The library pairs
the i-th AF and QA line of a contig with its i-th read, and writes each AF
line under its read's name; a read without a DS line gets an empty one. A
segment list that WriteAce's checks rebuild (none, miscounted, or outside the
consensus) is compared for soundness only. A CRLF file, whose CR before each
LF belongs to the line end, is compared with Biopython's parse of a copy with
LF line ends.

Usage: compare_with_biopython.py REWRITE_ACE FIXTURE_DIR SCRATCH_DIR
"""
import os
import subprocess
import sys

from Bio.Sequencing import Ace

DS_FIELDS = ["chromat_file", "phd_file", "time", "chem", "dye", "template", "direction"]


def fixture_files(root):
    """Every ACE file below the fixture folder, as (relative name, has CRLF)."""
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            if ".ace" in name:
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    found.append((os.path.relpath(path, root), b"\r\n" in f.read()))
    return sorted(found)


def parse(path):
    with open(path) as handle:
        return list(Ace.parse(handle))


def short(value):
    text = repr(value)
    return text if len(text) <= 200 else text[:200] + "..."


def ds_fields(ds):
    return [getattr(ds, f) if ds is not None else "" for f in DS_FIELDS]


def qa_fields(qa):
    return [qa.qual_clipping_start, qa.qual_clipping_end, qa.align_clipping_start,
            qa.align_clipping_end]


def segments(contig):
    return [(s.padded_start, s.padded_end, s.name) for s in contig.bs]


def segments_kept(contig):
    """WriteAce writes a segment list as it is only when it is sound."""
    return (len(contig.bs) > 0 and len(contig.bs) == contig.nsegments and
            all(1 <= s.padded_start <= s.padded_end <= len(contig.sequence) for s in contig.bs))


def compare_contig(where, original, written, problems):
    def expect(what, got, wanted):
        if got != wanted:
            problems.append(f"{where}: {what}: written {short(got)}, expected {short(wanted)}")

    reads = original.reads
    expect("name", written.name, original.name)
    expect("sequence", written.sequence, original.sequence)
    expect("quality", written.quality, original.quality)
    expect("CO counts", (written.nbases, written.nreads, written.nsegments),
           (len(written.sequence), len(written.reads), len(written.bs)))
    expect("read count", len(written.reads), len(reads))
    expect("AF count", len(written.af), len(reads))
    for i, (got, want) in enumerate(zip(written.reads, reads)):
        expect(f"read {i} name", got.rd.name, want.rd.name)
        expect(f"read {i} sequence", got.rd.sequence, want.rd.sequence)
        expect(f"read {i} RD length", got.rd.padded_bases, len(want.rd.sequence))
        expect(f"read {i} DS", ds_fields(got.ds), ds_fields(want.ds))
        expect(f"read {i} QA", qa_fields(got.qa), qa_fields(want.qa))
        af = original.af[i] if i < len(original.af) else None
        if i >= len(written.af):
            break
        expect(f"AF {i}", (written.af[i].name, written.af[i].coru, written.af[i].padded_start),
               (want.rd.name, af.coru if af else "U", af.padded_start if af else 1))
    if segments_kept(original):
        expect("segments", segments(written), segments(original))
    else:
        names = {r.rd.name for r in written.reads}
        for start, end, name in segments(written):
            if not (1 <= start <= end <= len(written.sequence)) or name not in names:
                problems.append(f"{where}: rebuilt segment {(start, end, name)} is not sound")


def main(rewrite, fixtures, scratch):
    os.makedirs(scratch, exist_ok=True)
    problems = []
    compared = 0
    files = fixture_files(fixtures)
    for name, crlf in files:
        source = os.path.join(fixtures, name)
        target = os.path.join(scratch, name.replace("/", "_") + ".written.ace")
        run = subprocess.run([rewrite, source, target], capture_output=True, text=True,
                             errors="replace")
        if run.returncode != 0:
            problems.append(f"{name}: RewriteAce exited with {run.returncode}: {run.stderr[-500:]}")
            continue
        if crlf:
            source = os.path.join(scratch, name.replace("/", "_") + ".lf.ace")
            with open(os.path.join(fixtures, name), "rb") as f, open(source, "wb") as out:
                out.write(f.read().replace(b"\r\n", b"\n"))
        original, written = parse(source), parse(target)
        if len(written) != len(original):
            problems.append(f"{name}: {len(written)} contigs written, {len(original)} expected")
        for o, w in zip(original, written):
            compare_contig(f"{name} {o.name}", o, w, problems)
            compared += 1
    crlf_files = sum(1 for _, crlf in files if crlf)
    if not files:
        problems.append(f"no ACE file found below {fixtures}")
    for p in problems:
        print(p)
    print(f"{compared} contigs of {len(files)} files compared ({crlf_files} of them CRLF files,"
          f" against their LF copies), {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
