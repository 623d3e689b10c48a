// The MD5 message digest (RFC 1321). The advert controllers need it for one thing: a debug build
// names its device to the advertising SDK by the digest of the device's id.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace md5 {

// The 16-byte digest of a byte string.
std::array<uint8_t, 16> Digest(std::string_view bytes);

}  // namespace md5
