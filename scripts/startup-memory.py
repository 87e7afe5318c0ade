#!/usr/bin/env python3
"""Where the resident memory of two started programs differs: reads two copies of
/proc/<pid>/smaps taken when each window was on screen (scripts/bench-startup.sh --where writes
them) and prints, per mapped file (and the heap and anonymous memory), the KiB of each and the
difference, largest first.
    startup-memory.py PROGRAM.smaps BARE.smaps [ROWS]"""
import collections
import re
import sys


def resident(path):
    sizes = collections.Counter()
    name = None
    with open(path, encoding='utf-8', errors='replace') as lines:
        for line in lines:
            header = re.match(r'^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$', line)
            if header:
                name = (header.group(1) or '[anon]').split('/')[-1]
            elif line.startswith('Rss:'):
                sizes[name] += int(line.split()[1])
    return sizes


program, bare = resident(sys.argv[1]), resident(sys.argv[2])
rows = int(sys.argv[3]) if len(sys.argv) > 3 else 20
print(f'{"difference":>10} {"program":>8} {"bare":>8}  KiB resident in')
for key in sorted(set(program) | set(bare), key=lambda k: -(program[k] - bare[k]))[:rows]:
    print(f'{program[key] - bare[key]:10d} {program[key]:8d} {bare[key]:8d}  {key}')
print(f'{sum(program.values()) - sum(bare.values()):10d} {sum(program.values()):8d} {sum(bare.values()):8d}  in all')
