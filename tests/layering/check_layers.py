#!/usr/bin/env python3
"""Checks the library's layering from its quoted includes: toolkit/ includes
only toolkit headers, assembly/ only toolkit and assembly headers, and no
header reaches itself through its includes (no cycle). A public header (one
at the top of a layer's folder) includes only public headers, so that the
public headers alone build a caller's program; the internal ones sit in the
role folders below.

Usage: check_layers.py SOURCE_ROOT
"""
import os
import re
import sys

LAYERS = ["toolkit", "assembly", "binding"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(root):
    for layer in LAYERS:
        for folder, _, names in os.walk(os.path.join(root, layer)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield layer, os.path.join(folder, name)


def is_public(root, path):
    """A header directly in toolkit/, assembly/ or binding/."""
    return path.endswith(".h") and os.path.dirname(os.path.dirname(path)) == root


def main(root):
    headers = {}  # header name -> (layer, path)
    files = list(sources(root))
    for layer, path in files:
        if path.endswith(".h"):
            headers[os.path.basename(path)] = (layer, path)

    problems = []
    edges = {}
    for layer, path in files:
        with open(path, encoding="utf-8") as f:
            included = INCLUDE.findall(f.read())
        edges[path] = []
        for name in included:
            if name not in headers:
                continue  # a system or third-party header written with quotes
            target_layer, target = headers[name]
            edges[path].append(target)
            if LAYERS.index(target_layer) > LAYERS.index(layer):
                problems.append(f"{path} includes {name} from the higher layer {target_layer}/")
            if is_public(root, path) and not is_public(root, target):
                problems.append(f"the public header {path} includes the internal header {name}")

    # Depth-first search for a header that includes itself.
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in edges.get(node, []):
            if state.get(nxt) == "open":
                problems.append("include cycle: " + " -> ".join(trail + [nxt]))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in edges:
        if node not in state:
            visit(node, [node])

    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(os.path.abspath(sys.argv[1])))
