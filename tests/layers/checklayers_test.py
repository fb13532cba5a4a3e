#!/usr/bin/env python3
# The floor checker (tools/checklayers.py) against small trees: each case is a tree with a
# floors table of three floors and the faults the checker must find in it, or none.
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools',
                       'checklayers.py')

FLOORS = """# Building
| floor | folders | what |
|---|---|---|
| 1 | `low/` | the bottom |
| 2 | `mid/`, `side/` | two folders side by side |
| 3 | `app/`, `tools/` | the top |

- `low/tie.cpp` → `mid/m.h`: a tie the fixture allows
"""

BASE = {
    'low/l.h': '#pragma once\n',
    'low/l.cpp': '#include "l.h"\n',
    'mid/m.h': '#pragma once\n#include "l.h"\n',
    'side/s.h': '#pragma once\n',
    'app/a.h': '#pragma once\n#include "m.h"\n#include "s.h"\n',
    'app/a.cpp': '#include "a.h"\n#include "ui_a.h"\n',
    'app/a.ui': '<ui><customwidgets><customwidget><header>s.h</header></customwidget>'
                '</customwidgets></ui>\n',
}

# (what the case shows, files added to BASE, faults expected: fragments, one per faulty line)
CASES = [
    ('includes downwards and within a floor pass',
     {'mid/m.cpp': '#include "m.h"\n#include "s.h"\n#include "low/l.h"\n'}, []),
    ('a header of a lower floor includes a higher one',
     {'low/up.h': '#include "m.h"\n'}, ['low/up.h: includes mid/m.h of floor 2']),
    ('a source of a lower floor includes a higher one by its path',
     {'low/up.cpp': '#include "app/a.h"\n'}, ['low/up.cpp: includes app/a.h']),
    ('a file beside app/ on its floor includes a header of app/',
     {'tools/t.cpp': '#include "a.h"\n'}, ['only app/ includes headers of app/']),
    ('tests and benchmarks include what they test',
     {'tests/a_test.cpp': '#include "a.h"\n', 'bench/a_bench.cpp': '#include "a.h"\n'}, []),
    ('a form names a custom widget of a higher floor',
     {'low/f.ui': '<customwidget><header>s.h</header></customwidget>\n',
      'low/f.cpp': '#include "ui_f.h"\n'}, ['low/f.ui: includes side/s.h']),
    ('an allowed tie passes, another include of the same file does not',
     {'low/tie.cpp': '#include "m.h"\n#include "s.h"\n'}, ['low/tie.cpp: includes side/s.h']),
    ('a file on no floor',
     {'other/o.cpp': '#include "l.h"\n'}, ['other/o.cpp: lies on no floor']),
    ('a bare name that two folders hold',
     {'mid/x.h': '', 'side/x.h': '', 'app/b.cpp': '#include "x.h"\n'},
     ['app/b.cpp: "x.h" names several files']),
    ('the file beside the includer wins, as with the compiler',
     {'mid/x.h': '', 'app/x.h': '', 'mid/y.cpp': '#include "x.h"\n'}, []),
    ('system and generated headers are left alone',
     {'low/z.cpp': '#include "opus/opus.h"\n#include "moc_z.cpp"\n#include "ui_none.h"\n'}, []),
]


def make_tree(root, files, floors=FLOORS):
    os.makedirs(os.path.join(root, 'docs'))
    with open(os.path.join(root, 'docs', 'building.md'), 'w', encoding='utf-8') as page:
        page.write(floors)
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
            f.write(text)


def run_checker(root):
    return subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True,
                          timeout=120)


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for what, added, faults in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                make_tree(root, {**BASE, **added})
                result = run_checker(root)
                lines = [l for l in result.stdout.splitlines()
                         if ': ' in l and not l.startswith('note:')]
                if not faults:
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                    continue
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertEqual(len(lines), len(faults), result.stdout)
                for fragment in faults:
                    self.assertIn(fragment, result.stdout)

    def test_without_floors_the_check_cannot_pass(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, BASE, floors='# Building\nno table here\n')
            self.assertEqual(run_checker(root).returncode, 2)


if __name__ == '__main__':
    unittest.main()
