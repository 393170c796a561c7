#!/usr/bin/env python3
"""Rewrites scene files into the cast dialect of script/serif/cast.h.

    tools/rewrite-scenes.py [FILE...]      (default: every script/serif/serifdata_*.cpp)

Each file's own helpers (says, goesOn, me, avatar, miruru, kMiruru{...}, ...) are inlined
at their calls and their definitions removed; then every character record names its cast
member: {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SMILE} becomes
kMiruru.at(RIGHT, SMILE). A record whose staging departs from the rule (a plate on the
other side, a plate without a name, keys the helpers do not carry) stays a plain record
with the member named: {.id = kMiruru.id, ...}. Running it again changes nothing. Check
the result with ./dev test: the golden traces must not move.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# id -> cast constant, read from the cast header so that the two cannot drift.
CAST = {}
NAMES = {}  # constant -> the name expressions that mean its name
for m in re.finditer(r'inline constexpr CastMember (k\w+)\{(kAvatar|\d+), ([^}]*)\};',
                     (ROOT / 'script/serif/cast.h').read_text(encoding='utf-8')):
    const, ident, name = m.groups()
    CAST[ident] = const
    exprs = {const + '.name'}
    if name != 'std::nullopt':
        short = name.split('::')[-1]
        exprs |= {name, short, 'text::' + short, 'coord::' + name}
        for ns in ('chapter3::', 'chapter6::', 'text::chapter3::', 'text::chapter6::', 'coord::text::'):
            exprs.add(ns + short)
    NAMES[const] = (name != 'std::nullopt', exprs)

CHARA_KEYS = ('id', 'pos', 'namepos', 'name', 'emotion', 'balloon', 'type', 'itemparts')
PLACES = {'NONE', 'LEFT', 'RIGHT', 'CENTER', 'LEFTOUT', 'RIGHTOUT'}
IDENT = re.compile(r'[A-Za-z_]\w*')


def skip_string(s, i):
    """s[i] is a quote: the index after the literal."""
    q = s[i]
    i += 1
    while s[i] != q:
        i += 2 if s[i] == '\\' else 1
    return i + 1


def match_close(s, i):
    """s[i] opens a bracket: the index of its match (strings and comments skipped)."""
    pairs = {'(': ')', '{': '}', '[': ']', '<': '>'}
    stack = [pairs[s[i]]]
    i += 1
    while stack:
        c = s[i]
        if c in '"\'':
            i = skip_string(s, i)
            continue
        if s.startswith('//', i):
            i = s.index('\n', i)
            continue
        if c in '({[':
            stack.append(pairs[c])
        elif c == '<' and i > 0 and (s[i - 1].isalnum() or s[i - 1] == '_') and stack[-1] != '>' or c == '<' and stack[-1] == '>':
            stack.append('>')
        elif c == stack[-1]:
            stack.pop()
        i += 1
    return i - 1


def split_top(s, sep=','):
    """Splits s at top-level commas (template arguments of cat<...> kept whole)."""
    out, depth, i, start = [], 0, 0, 0
    while i < len(s):
        c = s[i]
        if c in '"\'':
            i = skip_string(s, i)
            continue
        if c in '({[' or (c == '<' and i > 0 and (s[i - 1].isalnum() or s[i - 1] == '_')):
            i = match_close(s, i) + 1
            continue
        if c == sep and depth == 0:
            out.append(s[start:i].strip())
            start = i + 1
        i += 1
    tail = s[start:].strip()
    if tail or out:
        out.append(tail)
    return [x for x in out if x != ''] if out != [''] else []


def substitute(expr, names):
    """Replaces whole identifiers of expr by names[ident], leaving strings alone."""
    out, i = [], 0
    while i < len(expr):
        c = expr[i]
        if c in '"\'':
            j = skip_string(expr, i)
            out.append(expr[i:j])
            i = j
            continue
        m = IDENT.match(expr, i)
        if m and (i == 0 or not (expr[i - 1].isalnum() or expr[i - 1] in '_.:')):
            w = m.group(0)
            out.append(names.get(w, w))
            i = m.end()
            continue
        if m:
            out.append(m.group(0))
            i = m.end()
            continue
        out.append(c)
        i += 1
    return ''.join(out)


# ---- the file's own helpers ----

HELPER = re.compile(r'(?m)^(?:inline )?constexpr (Chara|Data|Anim|Popup) (\w+)\s*([({])')


def kind_of_arg(a):
    a = a.strip()
    if a == 'std::nullopt':
        return 'null'
    if a.startswith('"') or a.startswith('cat<') or a.startswith('join<'):
        return 'text'
    if re.fullmatch(r'-?\d+(\.\d+)?', a):
        return 'number'
    if a in PLACES:
        return 'place'
    if re.fullmatch(r'[A-Z][A-Z0-9_]*', a):
        return 'emotion'
    if a.startswith('k') or '::k' in a:
        return 'text'
    return 'any'


def fits(ptype, kind):
    if kind in ('any',):
        return True
    if kind == 'null':
        return 'optional' in ptype
    if 'string_view' in ptype or 'Text' in ptype:
        return kind == 'text'
    if 'Place' in ptype:
        return kind == 'place'
    if 'Emotion' in ptype:
        return kind == 'emotion'
    if 'int' in ptype or 'double' in ptype or 'CharaId' in ptype:
        return kind == 'number' or (kind == 'text' and 'CharaId' in ptype)
    return True


def find_helpers(src):
    """The helper definitions of the file: name -> [(params, body expr, (start, end))]."""
    helpers, consts = {}, {}
    for m in HELPER.finditer(src):
        kind, name, opener = m.groups()
        if name == 'kScene':
            continue
        open_at = m.end() - 1
        close = match_close(src, open_at)
        # the comment lines just above belong to the helper
        start = m.start()
        while True:
            prev = src.rfind('\n', 0, start - 1) + 1
            if start > 0 and src[prev:start].lstrip().startswith('//'):
                start = prev
            else:
                break
        if opener == '{':  # a constant record
            end = src.index(';', close) + 1
            consts[name] = (src[open_at:close + 1], (start, end))
            continue
        params = []
        for p in split_top(src[open_at + 1:close]):
            default = None
            if '=' in p:
                p, default = [x.strip() for x in p.split('=', 1)]
            ptype, pname = p.rsplit(None, 1)
            params.append((ptype, pname, default))
        body_open = src.index('{', close)
        body_close = match_close(src, body_open)
        body = src[body_open + 1:body_close].strip()
        built = re.fullmatch(r'Chara (\w+)\{(.*)\};\s*((?:\1\.\w+ = [^;]+;\s*)*)return \1;', body, re.S)
        if built:  # a record built, then given more keys: the one record
            kv = dict(fields('{' + built.group(2) + '}'))
            for k, v in re.findall(r'\.(\w+) = ([^;]+);', built.group(3)):
                kv[k] = v.strip()
            body = 'return ' + record([(k, kv[k]) for k in CHARA_KEYS if k in kv]) + ';'
        if not (body.startswith('return ') and body.endswith(';') and body.count(';') == 1):
            continue  # not a helper of one record: left where it is
        helpers.setdefault(name, []).append((params, body[len('return '):-1].strip(), (start, body_close + 1)))
    return helpers, consts


def pick(overloads, args):
    kinds = [kind_of_arg(a) for a in args]
    for params, body, _ in overloads:
        required = sum(1 for p in params if p[2] is None)
        if not (required <= len(args) <= len(params)):
            continue
        if all(fits(params[k][0], kinds[k]) for k in range(len(args))):
            return params, body
    raise SystemExit(f'no overload fits the call with ({", ".join(args)})')


def inline_helpers(src):
    helpers, consts = find_helpers(src)
    if not helpers and not consts:
        return src
    spans = sorted([sp for ovs in helpers.values() for *_, sp in ovs] + [sp for _, sp in consts.values()])
    # cut the definitions out first; what is left are the uses
    pieces, at = [], 0
    for a, b in spans:
        pieces.append(src[at:a])
        at = b
        while at < len(src) and src[at] == '\n' and (not pieces[-1] or pieces[-1].endswith('\n\n')):
            at += 1
    pieces.append(src[at:])
    rest = ''.join(pieces)
    rest = re.sub(r'\n{3,}', '\n\n', rest)
    for _ in range(20):
        changed = False
        out, i = [], 0
        while i < len(rest):
            c = rest[i]
            if c in '"\'':
                j = skip_string(rest, i)
                out.append(rest[i:j])
                i = j
                continue
            if rest.startswith('//', i):
                j = rest.index('\n', i)
                out.append(rest[i:j])
                i = j
                continue
            m = IDENT.match(rest, i)
            if not m:
                out.append(c)
                i += 1
                continue
            w = m.group(0)
            boundary = i == 0 or not (rest[i - 1].isalnum() or rest[i - 1] in '_.:')
            if boundary and w in helpers and m.end() < len(rest) and rest[m.end()] == '(':
                close = match_close(rest, m.end())
                args = split_top(rest[m.end() + 1:close])
                params, body = pick(helpers[w], args)
                names = {}
                for k, (ptype, pname, default) in enumerate(params):
                    names[pname] = args[k] if k < len(args) else default
                out.append(substitute(body, names))
                i = close + 1
                changed = True
                continue
            if boundary and w in consts:
                out.append(consts[w][0])
                i = m.end()
                changed = True
                continue
            out.append(w)
            i = m.end()
        rest = ''.join(out)
        if not changed:
            break
    return rest


# ---- records ----

def fields(body):
    """'{.a = x, .b = y}' -> [('a', 'x'), ('b', 'y')], or None for another shape."""
    inner = body[1:-1].strip()
    out = []
    for part in split_top(inner):
        m = re.fullmatch(r'\.(\w+)\s*=\s*(.+)', part, re.S)
        if not m:
            return None
        out.append((m.group(1), ' '.join(m.group(2).split())))
    return out


def record(kv):
    return '{' + ', '.join(f'.{k} = {v}' for k, v in kv) + '}'


def side_fits(pos, namepos):
    return (pos == 'LEFT' and namepos in ('1', 'LEFT')) or (pos == 'RIGHT' and namepos in ('2', 'RIGHT'))


def look(d):
    extra = [(k, d[k]) for k in ('emotion', 'balloon', 'type') if k in d]
    if not extra:
        return ''
    if len(extra) == 1 and extra[0][0] == 'emotion':
        return ', ' + extra[0][1]
    return ', ' + record(extra)


def convert_record(body):
    kv = fields(body)
    if kv is None or not kv or kv[0][0] != 'id':
        return None
    kv = [(k, v) for k, v in kv if v != 'std::nullopt']
    d = dict(kv)
    member = CAST.get(d['id'])
    if member is None:
        return None
    named, exprs = NAMES[member]
    keys = set(d)
    if keys <= {'id', 'pos', 'namepos', 'name', 'emotion', 'balloon', 'type'} and 'pos' in d and 'namepos' in d \
            and side_fits(d['pos'], d['namepos']):
        if 'name' in d:
            if d['name'] in exprs:
                return f'{member}.at({d["pos"]}{look(d)})'
            return f'{member}.as({d["name"]}, {d["pos"]}{look(d)})'
        if not named:
            return f'{member}.at({d["pos"]}{look(d)})'
    if keys <= {'id', 'pos', 'emotion', 'balloon', 'type'} and 'pos' in d:
        return f'{member}.on({d["pos"]}{look(d)})'
    if keys == {'id'}:
        return member
    # the plain record, its member named
    out = []
    for k, v in kv:
        if k == 'id':
            v = member + '.id'
        elif k == 'name' and v in exprs:
            v = member + '.name'
        out.append((k, v))
    return record(out)


def convert_records(src):
    out, i = [], 0
    while i < len(src):
        c = src[i]
        if c in '"\'':
            j = skip_string(src, i)
            out.append(src[i:j])
            i = j
            continue
        if src.startswith('//', i):
            j = src.index('\n', i)
            out.append(src[i:j])
            i = j
            continue
        if c == '{' and re.match(r'\{\s*\.id\s*=', src[i:]):
            close = match_close(src, i)
            new = convert_record(src[i:close + 1])
            if new is not None:
                # Chara{...} written as a typed record: the helpers need no type
                typed = ''.join(out[-5:]) == 'Chara' and not new.startswith('{')
                if typed:
                    del out[-5:]
                out.append(new)
                i = close + 1
                continue
        out.append(c)
        i += 1
    return ''.join(out)


def wrap(src, width=120):
    """Puts the speaker of an over-long line(...) under its data record, as the scenes do."""
    out = []
    for ln in src.split('\n'):
        at = ln.find('line({')
        if len(ln) > width and at >= 0:
            try:
                close = match_close(ln, at + 5)
            except IndexError:  # the record goes on past this line
                close = len(ln)
            if ln.startswith(', ', close + 1):
                out.append(ln[:close + 2])
                ln = ' ' * (at + 5) + ln[close + 3:]
        out.append(ln)
    return '\n'.join(out)


def rewrite(src):
    if 'COORD_SCENE_MODULE' not in src:
        return src
    src = inline_helpers(src)
    src = convert_records(src)
    # a plain record that now names no number stays one; drop empty nullopt keys left by helpers
    src = re.sub(r',\s*\.\w+ = std::nullopt', '', src)
    src = wrap(src)
    if 'script/serif/cast.h' not in src and re.search(r'\bk[A-Z]\w*\.(at|as|on|id|name)\b|\bkMe\b', src) \
            or 'script/serif/cast.h' not in src and any(re.search(r'\b' + c + r'\b', src) for c in NAMES):
        src = src.replace('#include "script/serif/scene.h"\n',
                          '#include "script/serif/cast.h"\n#include "script/serif/scene.h"\n', 1)
    return src


def main(argv):
    files = [Path(a) for a in argv] or sorted((ROOT / 'script/serif').glob('serifdata_*.cpp'))
    changed = 0
    for f in files:
        old = f.read_text(encoding='utf-8')
        new = rewrite(old)
        if new != old:
            f.write_text(new, encoding='utf-8')
            changed += 1
    print(f'rewrote {changed} of {len(files)} scene files')


if __name__ == '__main__':
    main(sys.argv[1:])
