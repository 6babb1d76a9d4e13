#pragma once

// The slots of one file filed under keys, for the pairing rules. Each key keeps its slots in list
// order, so the first free slot under a key is the first in list order that the key allows. A slot
// paired under one key is skipped under every other, and the paired slots at the front of a key
// are passed over once, not at every question: filing and asking about n slots costs about n steps
// unless a key's slots are refused for reasons the key does not hold.

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "matching/slot_pairing.h"

template <typename Key, typename Hash = std::hash<Key>>
class SlotQueues {
 public:
  // Slots are filed in ascending order.
  void File(const Key& key, int slot) { queues_[key].slots.push_back(slot); }

  // The first slot filed under key that has no partner yet and that accepts allows, or kNoSlot.
  // The slots filed are those of the pairing's second file.
  template <typename Accept>
  int FirstFree(const Key& key, const SlotPairing& pairing, Accept accepts) {
    const auto found = queues_.find(key);
    if (found == queues_.end()) return kNoSlot;
    Queue& queue = found->second;
    while (queue.front < queue.slots.size() && pairing.SecondPaired(queue.slots[queue.front])) {
      ++queue.front;
    }
    for (std::size_t i = queue.front; i < queue.slots.size(); ++i) {
      const int slot = queue.slots[i];
      if (!pairing.SecondPaired(slot) && accepts(slot)) return slot;
    }
    return kNoSlot;
  }

  int FirstFree(const Key& key, const SlotPairing& pairing) {
    return FirstFree(key, pairing, [](int) { return true; });
  }

 private:
  struct Queue {
    std::vector<int> slots;
    std::size_t front = 0;  // every slot before it has a partner
  };
  std::unordered_map<Key, Queue, Hash> queues_;
};
