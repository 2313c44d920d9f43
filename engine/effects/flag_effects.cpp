// Flag effects: marks on a card or a player that do nothing, and end as effects do.
#include <algorithm>

#include "game.h"

namespace engine {
namespace {

Effect MakeFlag(Card owner, Passcode code, ResetFlags reset, const FlagOptions& options) {
  // The player overload passes an empty owner, so its flag comes from GlobalEffect and belongs to
  // no card.
  Effect flag = owner ? Effect::CreateEffect(owner) : Effect::GlobalEffect();
  // Must be set before Attach, which reads it to choose the holder's flags list over its effects
  // and to leave the flag out of the index by code.
  flag->is_flag = true;
  return flag.SetCode(code)
      .SetProperty(options.property | EFFECT_FLAG_CANNOT_DISABLE)
      .SetDescription(options.description)
      .SetReset(reset, options.reset_count)
      .SetLabel(options.label);
}

// Registering a code again adds another flag beside the first, so three registrations count as 3
// until one ends.
int CountFlags(const Effects& flags, Passcode code) {
  return static_cast<int>(std::ranges::count(flags, Code(code), &Effect::GetCode));
}

// Registration appends to the list, so among several flags of one code this finds the oldest.
Effect FindFlag(const Effects& flags, Passcode code) {
  auto flag = std::ranges::find(flags, Code(code), &Effect::GetCode);
  return flag == flags.end() ? Effect() : *flag;
}

// An empty result means there is no flag, which a plain 0 could not tell from a flag labelled 0.
std::optional<int> LabelOf(Effect flag) {
  return flag ? std::optional(flag.GetLabel()) : std::nullopt;
}

// Changes the oldest flag of the code alone; later ones keep their labels. False when there is
// none.
bool Relabel(const Effects& flags, Passcode code, Number label) {
  Effect flag = FindFlag(flags, code);
  return flag && flag.SetLabel(label);
}

// Remove erases from the holder's own list, which `flags` refers to, so each search starts afresh
// and the loop ends. Given a copy, it would find the same deleted flag forever.
void RemoveFlags(const Effects& flags, Passcode code) {
  while (Effect flag = FindFlag(flags, code)) Remove(flag);
}

}  // namespace
}  // namespace engine

using namespace engine;

Effect Card::RegisterFlagEffect(Passcode code, ResetFlags reset, const FlagOptions& options) const {
  // The type comes before Attach, as SetType throws on a registered effect. Attaching directly
  // also skips the immunity check of RegisterEffect.
  Effect flag = MakeFlag(*this, code, reset, options).SetType(EFFECT_TYPE_SINGLE);
  Attach(flag, *this);
  return flag;
}

int Card::GetFlagEffect(Passcode code) const { return CountFlags((*this)->flags, code); }

bool Card::HasFlagEffect(Passcode code, int at_least) const {
  return GetFlagEffect(code) >= at_least;
}

std::optional<int> Card::GetFlagEffectLabel(Passcode code) const {
  return LabelOf(FindFlag((*this)->flags, code));
}

std::vector<int> Card::GetFlagEffectLabels(Passcode code) const {
  std::vector<int> labels;
  for (Effect flag : (*this)->flags) {
    if (flag->code == code) labels.push_back(flag.GetLabel());
  }
  return labels;
}

bool Card::SetFlagEffectLabel(Passcode code, Number label) const {
  return Relabel((*this)->flags, code, label);
}

void Card::ResetFlagEffect(Passcode code) const { RemoveFlags((*this)->flags, code); }

Effect Duel::RegisterFlagEffect(Player player, Passcode code, ResetFlags reset,
                                const FlagOptions& options) {
  Effect flag = MakeFlag({}, code, reset, options).SetType(EFFECT_TYPE_FIELD);
  Attach(flag, player);
  return flag;
}

int Duel::GetFlagEffect(Player player, Passcode code) {
  return CountFlags(game().players[player].flags, code);
}

bool Duel::HasFlagEffect(Player player, Passcode code, int at_least) {
  return GetFlagEffect(player, code) >= at_least;
}

std::optional<int> Duel::GetFlagEffectLabel(Player player, Passcode code) {
  return LabelOf(FindFlag(game().players[player].flags, code));
}

bool Duel::SetFlagEffectLabel(Player player, Passcode code, Number label) {
  return Relabel(game().players[player].flags, code, label);
}

void Duel::ResetFlagEffect(Player player, Passcode code) {
  RemoveFlags(game().players[player].flags, code);
}
