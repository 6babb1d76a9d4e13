#pragma once

// The temporary file a save writes before it renames it over NEW_<name>: how it is named, and
// how a later save knows one that a killed save left behind from anything else in the folder.
// ".vcn-save-<pid>-<16 hex digits>.tmp": the writer's process, then 64 random bits, so that no
// name a person gives a file of their own is taken for one.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

std::string SaveTemporaryName(pid_t writer, std::uint64_t random);

// The process that wrote the temporary called name, or nothing when name is not one of ours.
std::optional<pid_t> SaveTemporaryWriter(std::string_view name);

// True when bytes, the start of a file of size bytes, can be what a save writes: no larger than
// the largest channel file and beginning as every channel file begins (an empty file or a part
// of that beginning too, as a save killed at once leaves).
bool CouldBeSaveImage(std::span<const std::uint8_t> head, std::uint64_t size);

// How many bytes of a file CouldBeSaveImage looks at.
std::size_t SaveImageHeadSize();
