// The chain layer: data that belongs to one link, and the properties of the card behind a link.
//
// Link 0 is the current one. A getter gives nothing when there is no such link, and a test is then
// false.
#pragma once

#include "script_api.h"

namespace Chain {

// ---- Data of one link
std::any& DataSlot(int link, Effect key, const std::type_info& type, SourceLine where);
// The link's T, made on first use: the one that all effects share, or that of one effect (see
// Effect::GetChainData). Asking while there is no such link is a ScriptError.
template <class T>
T& Data(int link = 0, Effect key = {}, SourceLine where = SourceLine::Here()) {
  std::any& slot = DataSlot(link, key, typeid(T), where);
  return slot.has_value() ? *std::any_cast<T>(&slot) : slot.emplace<T>();
}

// ---- What the engine knows of a link
std::optional<int> GetID(int link = 0);
Group GetTargetCards(int link = 0);
std::optional<Player> GetTargetPlayer(int link = 0);
std::optional<int> GetTargetParam(int link = 0);
Effect GetDisableReason(int link = 0);
std::optional<Player> GetDisablePlayer(int link = 0);
Effect GetTriggeringEffect(int link = 0);
std::optional<Player> GetTriggeringPlayer(int link = 0);
bool IsDisablePlayer(int link, Player player);
bool IsTriggeringEffect(int link, Effect effect);
bool IsTriggeringPlayer(int link, Player player);

// ---- The card behind a link, for every property of card_properties.h
// GetTriggeringLevel(link), IsTriggeringLevel(link, 4): as the card was when it was activated.
// GetLevel(link), IsLevel(link, 4): as it is now, while it is face-up and related to the effect;
// otherwise as it was when the link began to resolve, or else when it was activated.
#define DUELWRIGHT_DECLARE(Name, Value, Wanted, ...)      \
  std::optional<Value> GetTriggering##Name(int link = 0); \
  bool IsTriggering##Name(int link, Wanted wanted);       \
  std::optional<Value> Get##Name(int link = 0);           \
  bool Is##Name(int link, Wanted wanted);
DUELWRIGHT_CARD_PROPERTIES(DUELWRIGHT_DECLARE)
#undef DUELWRIGHT_DECLARE

std::optional<Location> GetTriggeringLocationSymbolic(int link = 0);
std::optional<int> GetTriggeringSequenceSymbolic(int link = 0);
std::optional<Status> GetTriggeringStatus(int link = 0);
bool IsTriggeringStatus(int link, Status status);
bool IsTriggeringCardProperlySummoned(int link = 0);
bool IsTriggeringRaceExcept(int link, Race race);
bool IsTriggeringAttributeExcept(int link, Attribute attribute);
bool IsTriggeringCompositeType(int link, CardType type);  // holds every bit of it
bool IsTriggeringExactType(int link, CardType type);

bool IsRaceExcept(int link, Race race);
bool IsAttributeExcept(int link, Attribute attribute);
bool IsCompositeType(int link, CardType type);
bool IsExactType(int link, CardType type);

// ---- Short names
inline constexpr auto& ChangeOperation = Duel::ChangeChainOperation;
inline constexpr auto& CanTarget = Duel::CheckChainTarget;
inline constexpr auto& HasUniqueCardNames = Duel::CheckChainUniqueness;
inline constexpr auto& GetCurrentLink = Duel::GetCurrentChain;
inline constexpr auto& IsDisablable = Duel::IsChainDisablable;
inline constexpr auto& IsNegatable = Duel::IsChainNegatable;
inline constexpr auto& IsResolving = Duel::IsChainSolving;
inline constexpr auto& SetLimit = Duel::SetChainLimit;
inline constexpr auto& SetLimitTillEnd = Duel::SetChainLimitTillChainEnd;

// ---- The layer's hooks, for a ScriptSet
void RegisterWatchers();
void RememberRegisteringCard(Effect effect);

}  // namespace Chain
