// What a link declares that it will or might do.
#include "chain_links.h"
#include "game.h"

namespace engine {
namespace {

// An earlier declaration gives way only when both its category and its certainty match. A link can
// therefore hold one certain and one possible declaration of the same category, and repeating a
// call replaces the record instead of adding a second.
void Declare(Category category, bool certain, const OperationInfo& info, int number) {
  ChainLink* link = LinkToWrite(number);
  if (!link) return;
  std::erase_if(link->declarations, [&](const ChainLink::Declaration& earlier) {
    return earlier.category == category && earlier.certain == certain;
  });
  // The cards are cloned here and again when they are read, so the link and the scripts do not
  // work on one shared group.
  link->declarations.push_back(
      {category, certain, {info.cards.Clone(), info.count, info.player, info.param}});
}

// An empty result has two meanings that the caller cannot tell apart: there is no such link, or it
// declared nothing of this category and certainty.
std::optional<OperationInfo> Declared(Category category, bool certain, int number) {
  const ChainLink* link = FindLink(number);
  if (!link) return std::nullopt;
  for (const auto& [its_category, its_certainty, info] : link->declarations) {
    if (its_category != category || its_certainty != certain) continue;
    return OperationInfo{info.cards.Clone(), info.count, info.player, info.param};
  }
  return std::nullopt;
}

}  // namespace
}  // namespace engine

using namespace engine;

void Duel::SetOperationInfo(Category category, const OperationInfo& info, int link) {
  Declare(category, true, info, link);
}

void Duel::SetPossibleOperationInfo(Category category, const OperationInfo& info, int link) {
  Declare(category, false, info, link);
}

std::optional<OperationInfo> Duel::GetOperationInfo(int link, Category category) {
  return Declared(category, true, link);
}

std::optional<OperationInfo> Duel::GetPossibleOperationInfo(int link, Category category) {
  return Declared(category, false, link);
}

void Duel::ClearOperationInfo(int link) {
  if (ChainLink* found = LinkToWrite(link)) found->declarations.clear();
}
