#!/usr/bin/env python3
"""Checks that the source tree keeps its floors.

usage: checklayers.py [SOURCE_ROOT]

The floors are the numbered rows of the table in docs/building.md ("Floors"), lowest first. A
file may include headers of its own floor and of the floors below it, never one of a higher
floor; no file outside app/ includes a header of app/. Tests and benchmarks are left out. An
include written down in docs/building.md as a line "- `from` → `to`, `to`: why" is allowed.

Quoted includes are followed, and the custom-widget headers of Designer forms (the generated
ui_<form>.h includes them). A name is found as the compiler finds it: beside the including file
first, else the one product file whose path ends in that name. Names that match no product file
(system and generated headers) are left alone. Exit status 0 when the tree keeps its floors,
1 with one line per wrong include otherwise, 2 when the floors cannot be read."""
import os
import re
import subprocess
import sys

SOURCE = re.compile(r'\.(h|hpp|c|cpp|inc|ui)$')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
FORM_HEADER = re.compile(r'<header>\s*([^<\s]+)\s*</header>')
FLOOR_ROW = re.compile(r'^\|\s*(\d+)\s*\|([^|]*)\|')
ALLOWED = re.compile(r'^- `([^`]+)` → (`[^`]+`(?:,\s*`[^`]+`)*)')
LEFT_OUT = ('tests/', 'bench/')


def read_floors(root):
    """Folder -> floor number, and the allowed (from, to) pairs, from docs/building.md."""
    floors, allowed = {}, set()
    with open(os.path.join(root, 'docs', 'building.md'), encoding='utf-8') as page:
        for line in page:
            row = FLOOR_ROW.match(line)
            if row:
                for folder in re.findall(r'`([^`]+)`', row.group(2)):
                    floors[folder.rstrip('/') + '/'] = int(row.group(1))
            tie = ALLOWED.match(line)
            if tie:
                for target in re.findall(r'`([^`]+)`', tie.group(2)):
                    allowed.add((tie.group(1), target))
    return floors, allowed


def product_files(root):
    """The tracked sources of a checkout, or every source below a plain folder."""
    if os.path.exists(os.path.join(root, '.git')):
        listed = subprocess.run(['git', '-C', root, 'ls-files'], capture_output=True, text=True,
                                check=True).stdout.split('\n')
    else:
        listed = []
        for folder, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith(('.', 'build'))]
            listed += [os.path.relpath(os.path.join(folder, n), root) for n in names]
    return sorted(f for f in listed
                  if SOURCE.search(f) and not f.startswith(LEFT_OUT)
                  and os.path.isfile(os.path.join(root, f)))


def floor_of(path, floors):
    best = None
    for folder in floors:
        if path.startswith(folder) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def resolver(files):
    by_name = {}
    for f in files:
        by_name.setdefault(os.path.basename(f), []).append(f)

    def resolve(source, name):
        form = re.fullmatch(r'(?:.*/)?ui_(.+)\.h', name)
        if form:
            name = form.group(1) + '.ui'
        beside = os.path.normpath(os.path.join(os.path.dirname(source), name))
        if beside in by_name.get(os.path.basename(name), []):
            return [beside]
        return [f for f in by_name.get(os.path.basename(name), [])
                if f == name or f.endswith('/' + name)]
    return resolve


def includes_of(root, path):
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
        text = source.read()
    pattern = FORM_HEADER if path.endswith('.ui') else INCLUDE
    return pattern.findall(text)


def check(root):
    floors, allowed = read_floors(root)
    if not floors:
        print('docs/building.md lists no floors', file=sys.stderr)
        return 2
    files = product_files(root)
    resolve = resolver(files)
    faults, used = [], set()
    for f in files:
        own = floor_of(f, floors)
        if own is None:
            faults.append(f'{f}: lies on no floor of docs/building.md')
            continue
        for name in includes_of(root, f):
            found = resolve(f, name)
            if len(found) > 1:
                faults.append(f'{f}: "{name}" names several files: {", ".join(found)}')
                continue
            if not found or found[0] == f:
                continue
            target = found[0]
            theirs = floor_of(target, floors)
            if theirs is None:
                continue
            if (f, target) in allowed:
                used.add((f, target))
                continue
            if target.startswith('app/') and not f.startswith('app/'):
                faults.append(f'{f}: includes {target}; only app/ includes headers of app/')
            elif floors[theirs] > floors[own]:
                faults.append(f'{f}: includes {target} of floor {floors[theirs]} ({theirs}), '
                              f'above its own floor {floors[own]} ({own})')
    for f, target in sorted(allowed - used):
        print(f'note: the allowed include {f} → {target} no longer occurs; '
              'docs/building.md can drop it')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) break the floors of docs/building.md')
        return 1
    print(f'{len(files)} files keep the floors of docs/building.md')
    return 0


if __name__ == '__main__':
    sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else
                   os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')))
