#!/usr/bin/env python3
# Regenerates tests/engine/ulcc_golden.h from the ULCC block rules alone, written apart from
# the codec code: python3 tests/engine/ulcc_golden_gen.py > tests/engine/ulcc_golden.h
import math, textwrap

def tdiv(a, b):  # truncating division
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q

class Enc:
    def __init__(s, ch, variant):  # variant '16', '24', 's'
        s.ch = ch; s.v = variant
        s.N = 96 if variant == 's' else 32
        s.e = [0]*ch; s.last = [0]*ch; s.mode = [1]*ch
        s.maxabs = 0
    def chan(s, c, x, sbits):
        N = s.N
        A = max(abs(v) for v in x[:N-1]); B = max(abs(x[i]-x[i+1]) for i in range(N-1))
        if s.v == 's':
            f = 1.25 if s.mode[c] == 0 else 0.75
            m = 0 if B*f > A else 7
        else:
            if s.mode[c] == 0: B *= 10
            m = 0 if A < B else 7
        s.mode[c] = m
        prev = s.last[c]; y = []
        for i in range(N):
            y.append(x[i] + m*(x[i] - (x[i-1] if i else prev)))
        s.last[c] = x[N-1]
        sv = y[0] + s.e[c]; e = 0
        s.maxabs = max(s.maxabs, abs(sv))
        lim = (1 << (sbits-1)) - 1
        sv = max(-lim-1, min(lim, sv))
        S = abs(y[1] - sv)
        for i in range(2, N): S = max(S, abs(y[i]-y[i-1]))
        if s.v == 's':
            Dp = S//16 + (S//64 if m == 7 else S//32); Dp = min(Dp, 4095); lo, hi = -16, 15
        else:
            Dp = S//8 + (S//32 if m == 7 else S//16)
            lim = 65535 if s.v == '16' else (0x3FFFC00 if s.ch == 1 else 0xFFFF00)
            Dp = min(Dp, lim); lo, hi = -8, 7
        D = Dp + 1
        r = sv; codes = []
        for k in range(1, N):
            q = tdiv((e >> 1) + y[k] + e - r + D//2, D)
            q = max(lo, min(hi, q))
            r += q*D; e = e + y[k] - r
            codes.append(q)
        s.e[c] = e
        return sv, Dp, m, codes

def wrap(v, bits): return v & ((1 << bits) - 1)

def pack(enc, x):  # x: list of samples (already 16-bit or 24-bit values), one block interleaved
    ch = enc.ch
    sb = {('16',1):24,('16',2):20,('24',1):30,('24',2):28,('s',1):20}[(enc.v,ch)]
    res = [enc.chan(c, x[c::ch], sb) for c in range(ch)]
    out = []
    if enc.v == '16' and ch == 1:
        s, d, m, q = res[0]; s = wrap(s, 24)
        out = [s >> 16, (s >> 8) & 255, s & 255, d >> 8, d & 255, (m << 4) | (q[0] & 15)]
        for i in range(1, 31, 2): out.append(((q[i] & 15) << 4) | (q[i+1] & 15))
    elif enc.v == '16':
        (sl, dl, ml, ql), (sr, dr, mr, qr) = res; sl = wrap(sl, 20); sr = wrap(sr, 20)
        out = [sl >> 12, (sl >> 4) & 255, ((sl & 15) << 4) | (sr >> 16), (sr >> 8) & 255, sr & 255,
               dl >> 8, dl & 255, dr >> 8, dr & 255, (mr << 4) | ml]
        for i in range(31): out.append(((ql[i] & 15) << 4) | (qr[i] & 15))
    elif enc.v == '24' and ch == 1:
        s, d, m, q = res[0]; s = wrap(s, 30)
        out = [s >> 22, (s >> 14) & 255, (s >> 6) & 255, ((s & 63) << 2) | (d >> 24), (d >> 16) & 255, (d >> 8) & 255, d & 255,
               (m << 4) | (q[0] & 15)]
        for i in range(1, 31, 2): out.append(((q[i] & 15) << 4) | (q[i+1] & 15))
    elif enc.v == '24':
        (sl, dl, ml, ql), (sr, dr, mr, qr) = res; sl = wrap(sl, 28); sr = wrap(sr, 28)
        out = [sl >> 20, (sl >> 12) & 255, (sl >> 4) & 255, ((sl & 15) << 4) | (sr >> 24), (sr >> 16) & 255, (sr >> 8) & 255, sr & 255,
               dl >> 16, (dl >> 8) & 255, dl & 255, dr >> 16, (dr >> 8) & 255, dr & 255, (ml << 4) | mr]
        for i in range(31): out.append(((ql[i] & 15) << 4) | (qr[i] & 15))
    else:
        s, d, m, q = res[0]; s = wrap(s, 20)
        out = [s >> 12, (s >> 4) & 255, ((s & 15) << 4) | (d >> 8), d & 255, (m << 5) | (q[0] & 31)]
        bits = 0; nb = 0; acc = []
        for c in q[1:]:
            bits |= (c & 31) << nb; nb += 5
            while nb >= 8: acc.append(bits & 255); bits >>= 8; nb -= 8
        if nb: acc.append(bits & 255)
        out += acc
    return out

class Dec:
    def __init__(s, ch, variant):
        s.ch = ch; s.v = variant; s.z = [0]*ch; s.w = [0]*ch
    def chan(s, c, sv, D, m, codes):
        r = [sv]
        for q in codes: r.append(r[-1] + q*D)
        out = []
        for rk in r:
            if s.v == '24':
                s.z[c] = s.z[c] + tdiv(rk - s.z[c], m + 1)
                s.w[c] = s.w[c] + ((215*(s.z[c] - (s.w[c] >> 4))) >> 4)
                s.w[c] = max(-0x7FFF000, min(0x7FFF000, s.w[c])); out.append(s.w[c])
            else:
                cc = 255 if s.v == 's' else 215
                s.z[c] = s.z[c] + tdiv(16*rk - s.z[c], m + 1)
                s.w[c] = s.w[c] + cc*(s.z[c] - (s.w[c] >> 8))
                s.w[c] = max(-0x7FFF000, min(0x7FFF000, s.w[c])); out.append((s.w[c] + 2048) >> 12)
        return out

def sine(n, amp, period, phase=0.0):
    out=[]
    for i in range(n):
        v = amp*math.sin(2*math.pi*i/period + phase)
        f = v - math.floor(v)
        assert abs(f-0.5) > 1e-6
        out.append(int(math.floor(v+0.5)))
    return out
def inter(l, r): 
    o=[]; 
    for a,b in zip(l,r): o += [a,b]
    return o
def encode(v, ch, x):
    e = Enc(ch, v); per = e.N*ch; out=[]
    nb = (len(x)+per-1)//per
    x = x + [0]*(nb*per-len(x))
    for b in range(nb): out += pack(e, x[b*per:(b+1)*per])
    return out
def hexs(bs):
    lines=[]
    for i in range(0,len(bs),16): lines.append('     '+', '.join('0x%02X'%b for b in bs[i:i+16])+',')
    return '\n'.join(lines)
def sq(n, top, half):
    return [top if (i//half)%2==0 else -top-1 for i in range(n)]
cases = []
# constant
cases.append(('Constant16Mono','16',1,[1000]*64))
cases.append(('Constant16Stereo','16',2,inter([1000]*64,[-1000]*64)))
cases.append(('Constant24Mono','24',1,[1000<<8]*64))  # as 24-bit values
cases.append(('Constant24Stereo','24',2,inter([1000<<8]*64,[-(1000<<8)]*64)))
cases.append(('ConstantSpeech','s',1,[1000]*192))
# sine
cases.append(('Sine16Mono','16',1,sine(64,10000,48)))
cases.append(('Sine16Stereo','16',2,inter(sine(64,10000,48),sine(64,20000,20,1.0))))
cases.append(('Sine24Mono','24',1,sine(64,3000000,48)))
cases.append(('Sine24Stereo','24',2,inter(sine(64,3000000,48),sine(64,5000000,20,1.0))))
cases.append(('SineSpeech','s',1,sine(192,10000,19.2)))
# full-scale squares: fast (period 8) and block-aligned (period 64: steps at block starts)
cases.append(('Square16Mono','16',1,sq(96,32767,4)))
cases.append(('Square16Stereo','16',2,inter(sq(96,32767,32),sq(96,32767,4))))
cases.append(('Square24Mono','24',1,sq(96,0x7FFFFF,32)))
cases.append(('Square24Stereo','24',2,inter(sq(96,0x7FFFFF,32),sq(96,0x7FFFFF,4))))
cases.append(('SquareSpeech','s',1,sq(192,32767,96)))
# partial final block
cases.append(('Partial16Mono','16',1,sine(40,10000,48)))
cases.append(('Partial16Stereo','16',2,inter(sine(20,10000,48),sine(20,-10000,48))))
cases.append(('Partial24Mono','24',1,sine(40,3000000,48)))
cases.append(('Partial24Stereo','24',2,inter(sine(40,3000000,48),sine(40,5000000,20,1.0))))
cases.append(('PartialSpeech','s',1,sine(100,10000,19.2)))
def decode(v, ch, bs):
    d = Dec(ch, v); e = Enc(ch, v)
    bpb = {('16',1):21,('16',2):41,('24',1):23,('24',2):45,('s',1):64}[(v,ch)]
    N = 96 if v=='s' else 32
    out=[]
    off=0
    while off < len(bs)-1:
        blk = bs[off:off+bpb] + [0]*max(0, off+bpb-len(bs))
        res = unpack(v, ch, blk)
        chans = [d.chan(c, *res[c]) for c in range(ch)]
        for k in range(N):
            for c in range(ch): out.append(chans[c][k])
        off += bpb
    return out

def sext(v, bits): return v - (1<<bits) if v & (1<<(bits-1)) else v
def unpack(v, ch, b):
    def bitsMSB(start, n):
        val=0
        for i in range(start, start+n): val = (val<<1) | ((b[i>>3] >> (7-(i&7))) & 1)
        return val
    if v=='s':
        s=sext(bitsMSB(0,20),20); D=bitsMSB(20,12)+1; m=bitsMSB(32,3); codes=[sext(bitsMSB(35,5),5)]
        pos=0
        for k in range(94):
            val=0
            for j in range(5): val |= ((b[5+(pos>>3)] >> (pos&7)) & 1) << j; pos+=1
            codes.append(sext(val,5))
        return [(s,D,m,codes)]
    if ch==1:
        sb,db = (24,16) if v=='16' else (30,26)
        s=sext(bitsMSB(0,sb),sb); D=bitsMSB(sb,db)+1; p=sb+db; m=bitsMSB(p,4)
        codes=[sext(bitsMSB(p+4+4*k,4),4) for k in range(31)]
        return [(s,D,m,codes)]
    sb,db = (20,16) if v=='16' else (28,24)
    sl=sext(bitsMSB(0,sb),sb); sr=sext(bitsMSB(sb,sb),sb); dl=bitsMSB(2*sb,db)+1; dr=bitsMSB(2*sb+db,db)+1
    p=2*sb+2*db; hi=bitsMSB(p,4); lo=bitsMSB(p+4,4)
    ml,mr = (lo,hi) if v=='16' else (hi,lo)
    ql=[sext(bitsMSB(p+8+8*k,4),4) for k in range(31)]; qr=[sext(bitsMSB(p+12+8*k,4),4) for k in range(31)]
    return [(sl,dl,ml,ql),(sr,dr,mr,qr)]

import sys

def main():
    print('''// Expected ULCC blocks and decoder output for the signals of ulcc_test.cpp, worked out from
// the block rules (mode choice, pre-emphasis, start value, step, quantiser with error
// feedback, de-emphasis and smoothing) by a separate calculation (ulcc_golden_gen.py), not by
// the codec code. The header fields of the first constant block are derived by hand in
// ulcc_test.cpp.
#pragma once

#include <cstdint>
#include <vector>

struct UlccGolden {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<int32_t> decoded;
};

inline const std::vector<UlccGolden>& ulccGoldens() {
    static const std::vector<UlccGolden> g = {''')
    def block(vals):
        return '\n'.join(textwrap.wrap(', '.join(str(v) for v in vals), 100, initial_indent=' ' * 10,
                                       subsequent_indent=' ' * 10))
    for name, v, ch, x in cases:
        b = encode(v, ch, x)
        print('        {"%s",' % name)
        print('         {\n' + block(b) + '},')
        print('         {\n' + block(decode(v, ch, b)) + '}},')
    print('''    };
    return g;
}''')

main()
