#!/usr/bin/env python3
# Dump every dialogue line of the story in play order: fid #seq [id name e b] text
import json, subprocess, sys, os
SH = sys.argv[1] if len(sys.argv) > 1 else '/work/main/build/default/tools/storyhost/storyhost'
order = ["0_1","0_2","0_3","0_3s","0_4","0_5","0_5b","0_6","n0_1","n0_2","n0_3","n0_4","n0_5"]
for s in range(7, 11): order += [f"0_{s}", f"0_{s}b"]
for c in range(1, 7):
    for s in range(1, 11): order += [f"{c}_{s}", f"{c}_{s}b"]
    for k in range(1, 4): order += [f"{c}_{k}sp", f"{c}_{k}bsp"]
order += ["e9_1","e9_1b","e9_2","e9_2b","e9_3","e9_3b","e9_4","e9_4b","capsule_1"]
only = set(sys.argv[2:]) if len(sys.argv) > 2 else None
for fid in order:
    if only and fid not in only and fid.split('_')[0] not in only: continue
    p = subprocess.run([SH, 'play', fid, '--json'], capture_output=True, text=True)
    if p.returncode != 0: continue
    seq = 0
    for l in p.stdout.splitlines():
        r = json.loads(l)
        if r.get('call') == 'openSequence': seq = r['seq']
        if r.get('command') == 'PLAYSERIF':
            pr = r['params']; d = pr.get('data', {}); ch = pr.get('character')
            if ch is None: who = 'N'
            else:
                who = str(ch.get('id')); 
                if 'name' in ch: who += ':' + ch['name']
                if 'emotion' in ch: who += ' e%d' % ch['emotion']
                if 'balloon' in ch: who += ' b%d' % ch['balloon']
            t = d.get('text', '').replace('\n', ' / ')
            print(f"{fid} #{seq} [{who}] {t}")
