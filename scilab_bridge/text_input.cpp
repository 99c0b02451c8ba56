#include "text_input.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "conversion_chunks.h"

namespace tulkvr6::bridge {
namespace {

// The length of the ASCII text `text`, or of its ASCII beginning: it ends at
// text[length] != 0 when it is not ASCII.
std::size_t ascii_length(const wchar_t* text) {
  std::size_t length = 0;
  while (text[length] > 0 && text[length] < 0x80) ++length;
  return length;
}

// Appends `text` and its NUL, converting it with `to_utf8` unless it is ASCII.
void append_utf8(const wchar_t* text, WideToUtf8 to_utf8, GrowableArray<char>& bytes) {
  const std::size_t length = ascii_length(text);
  if (text[length] == L'\0') {
    char* ascii = bytes.extend(length + 1);
    for (std::size_t k = 0; k <= length; ++k) ascii[k] = static_cast<char>(text[k]);
    return;
  }
  char* converted = to_utf8(text);
  if (converted == nullptr) throw std::bad_alloc();
  try {
    const std::size_t size = std::strlen(converted) + 1;
    std::memcpy(bytes.extend(size), converted, size);
  } catch (...) {
    std::free(converted);
    throw;
  }
  std::free(converted);
}

void convert_in_order(const wchar_t* const* texts, std::size_t count, WideToUtf8 to_utf8,
                      GrowableArray<char>& bytes, GrowableArray<char*>& addresses) {
  bytes.clear();
  addresses.clear();
  for (std::size_t k = 0; k < count; ++k) append_utf8(texts[k], to_utf8, bytes);
  char** const address = addresses.extend(count);
  // UTF-8 from a text that ends at its first NUL has no NUL inside.
  char* text = bytes.data();
  for (std::size_t k = 0; k < count; ++k) {
    address[k] = text;
    text += std::strlen(text) + 1;
  }
}

// The chunks of elements [begin, end), as convert_in_chunks hands them out
// (begin is 0 or a multiple of a chunk): f(chunk, first, last) for each.
template <typename F>
void for_each_chunk(std::size_t begin, std::size_t end, const F& f) {
  constexpr auto kChunk = static_cast<std::size_t>(kConversionChunk);
  for (std::size_t chunk = begin / kChunk; chunk * kChunk < end; ++chunk) {
    f(chunk, std::max(begin, chunk * kChunk), std::min(end, (chunk + 1) * kChunk));
  }
}

}  // namespace

void convert_texts(const wchar_t* const* texts, std::size_t count, WideToUtf8 to_utf8,
                   GrowableArray<char>& bytes, GrowableArray<char*>& addresses) {
  constexpr auto kChunk = static_cast<std::size_t>(kConversionChunk);
  bytes.clear();
  addresses.clear();
  if (conversion_threads(count, kTextsPerThread) <= 1) {
    convert_in_order(texts, count, to_utf8, bytes, addresses);
    return;
  }
  // First the bytes that each chunk's texts take, NULs included, then each
  // chunk's texts copied from where the chunks before it end.
  const std::size_t chunks = (count + kChunk - 1) / kChunk;
  std::vector<std::size_t> starts(chunks + 1, 0);
  const auto measure = [&](std::size_t begin, std::size_t end) {
    bool all_ascii = true;
    for_each_chunk(begin, end, [&](std::size_t chunk, std::size_t first, std::size_t last) {
      std::size_t chunk_bytes = 0;
      for (std::size_t k = first; k < last && all_ascii; ++k) {
        const std::size_t length = ascii_length(texts[k]);
        all_ascii = texts[k][length] == L'\0';
        chunk_bytes += length + 1;
      }
      starts[chunk + 1] = chunk_bytes;
    });
    return all_ascii;
  };
  const bool ascii = convert_in_chunks(count, kTextsPerThread, measure);
  if (!ascii) {
    convert_in_order(texts, count, to_utf8, bytes, addresses);
    return;
  }
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) starts[chunk + 1] += starts[chunk];
  char* const base = bytes.extend(starts[chunks]);
  char** const address = addresses.extend(count);
  convert_in_chunks(count, kTextsPerThread, [&](std::size_t begin, std::size_t end) {
    for_each_chunk(begin, end, [&](std::size_t chunk, std::size_t first, std::size_t last) {
      char* out = base + starts[chunk];
      for (std::size_t k = first; k < last; ++k) {
        address[k] = out;
        const wchar_t* text = texts[k];
        while (*text != L'\0') *out++ = static_cast<char>(*text++);
        *out++ = '\0';
      }
    });
    return true;
  });
}

}  // namespace tulkvr6::bridge
