#pragma once

#include "foundation/util/cipher.h"
#include "support/rig.h"

/// The rig with the cipher set up from values that a test can spell out.
class CipherRig : public Rig {
public:
    static constexpr char kKey[] = "0123456789abcdef";
    static constexpr char kIV[] = "fedcba9876543210";

    CipherRig() {
        YUtil::InitCryptKey(kKey, kIV);
        YUtil::InitCryptData("<|>", "check/");
    }
};
