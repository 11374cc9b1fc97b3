// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kastenverteilung.h"

// Exact sampler of written multiplications.
//
// Replaces: the 99 calls of a written multiplication in one draw, each a try of
// SchriftlichZahl(1) times SchriftlichZahl(5) that is accepted when the product fits 32 bits,
// where few products fit.
//
// Same distribution: the boxes cover every pair of significands whose product fits, so a call
// outside them fails; the calls that land in them come at geometric gaps and each is tried as
// the call would try it. When none of the 99 is accepted, the last call stands: a landing one
// when the 99th landed, else one drawn as SchriftlichZahl draws until it misses the boxes.
class TMalSchriftlichWahl : public TKastenverteilung {
public:
    // kleinster: the smallest one-digit significand (0 with zero allowed).
    void Vorbereiten(const TGeneratoreinstellungen& e, std::int32_t kleinster);
};

// Exact sampler of written divisions with a remainder.
//
// Replaces: the up to 501 tries of SchriftlichZahl(9) : SchriftlichZahl(13) of one call, accepted
// with a positive divisor, a remainder and a quotient of at least the lowest result, where few
// tries can be accepted.
//
// Same distribution: only a try with a positive divisor whose quotient reaches the lowest result
// can be accepted, and those lie in one box per pair of runs (the dividend's significand above a
// line); the tries that land are tested one by one in the order they would come. When none is
// accepted the last try stands, as in the plain tries.
class TMitRestWahl : public TKastenverteilung {
public:
    void Vorbereiten(const TGeneratoreinstellungen& e, std::int32_t kleinster);
};

// Exact sampler of written divisions without a remainder.
//
// Replaces: the up to 101 turns of each of the 99 calls of one draw, each turn a divisor
// SchriftlichZahl(13) (never 0) and a quotient for it, stopping once the quotient reaches the
// lowest result, where few divisors can give such a quotient.
//
// Same distribution: the quotient is at most the largest dividend over the divisor, so only a
// divisor up to that over the lowest result can succeed; those divisors form the boxes, each turn
// on one is made as the plain turn makes it, and the others fail without a look at their
// quotient. The last turn stands when none succeeds.
class TOhneRestWahl : public TKastenverteilung {
public:
    void Vorbereiten(const TGeneratoreinstellungen& e);
};
