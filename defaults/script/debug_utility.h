// Readable text for cards and groups, and the name of a value's kind. Not part of card_script.h.
#pragma once

#include <string>
#include <string_view>

#include "script_api.h"

namespace Debug {
std::string CardToString(Card card);
}

// The group's printable form, with each card in short.
std::string ToString(const Group& group);

// "Card", "Group" or "Effect"; "nil", "boolean", "number", "string", "function" or "table" for a
// plain value, an empty handle being "nil"; and "userdata" for any other object.
template <class T>
std::string_view type(const T& value) {
  if constexpr (std::is_same_v<T, Card>) {
    return value ? "Card" : "nil";
  } else if constexpr (std::is_same_v<T, Group>) {
    return "Group";
  } else if constexpr (std::is_same_v<T, Effect>) {
    return value ? "Effect" : "nil";
  } else if constexpr (std::is_same_v<T, Callback>) {
    return value.IsFunction() ? "function" : value ? "number" : "nil";
  } else if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
    return "nil";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "boolean";
  } else if constexpr (std::is_convertible_v<T, Number> || std::is_floating_point_v<T>) {
    return "number";
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return "string";
  } else if constexpr (requires { std::function{value}; }) {
    return "function";
  } else if constexpr (requires { value.begin(); }) {
    return "table";
  } else {
    return "userdata";
  }
}
