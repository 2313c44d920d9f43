/*
 * Answers questions about chain links and the cards behind them, and keeps the data that scripts
 * attach to a link. A question first becomes a Source, which is a live card, a snapshot or
 * nothing, and the functions made by the macros read or test that. The snapshots and data tables
 * share one Store in the duel's state. RegisterWatchers has to run before a chain resolves for the
 * snapshots at resolution to exist; without one, the engine's record of the activation answers.
 * Snapshots for effects registered during another effect come from RememberRegisteringCard.
 */
#include "chain.h"

#include <map>
#include <tuple>
#include <typeindex>

namespace Chain {
namespace {

// ---- What the layer keeps

using EffectKey = const engine::EffectState*;
using Tables = std::map<std::tuple<int, EffectKey, std::type_index>, std::any>;

// `tables` and `resolving` are keyed by chain id and belong to a chain. `registering` is keyed by
// effect and is not emptied with them, as a registered effect can outlast the chain that made it.
struct Store {
  Tables tables;                // by chain id, effect and type
  std::vector<Tables> retired;  // so that a reference which a script has taken stays good
  std::map<int, CardSnapshot> resolving;
  std::map<EffectKey, CardSnapshot> registering;
};

Store& TheStore() { return Duel::State<Store>(); }

// A null effect gives a null key, which is the slot that all effects share.
EffectKey KeyOf(Effect effect) { return effect ? effect.operator->() : nullptr; }

// ---- Where an answer comes from

// A card as it is now, or a snapshot of one, or neither.
struct Source {
  Card card = {};
  std::optional<CardSnapshot> snapshot = {};
};

// Only the engine's record of an activation knows symbolic places.
CardSnapshot ForKeeping(CardSnapshot snapshot) {
  snapshot.location_symbolic = LOCATION_NONE;
  return snapshot;
}

CardSnapshot CurrentSnapshot(Card card) {
  CardSnapshot snapshot = ForKeeping(CardSnapshot::Of(card));
  snapshot.lscale = card.GetScale();
  return snapshot;
}

// With no such link the Source stays empty, which getters turn into nothing and tests into false.
Source Triggering(int link) {
  LinkInfo info = Duel::GetChainInfo(link);
  return info ? Source{.snapshot = std::move(info.triggering)} : Source{};
}

Source Registering(Effect effect) {
  const auto& snapshots = TheStore().registering;
  auto found = snapshots.find(KeyOf(effect));
  return found != snapshots.end() ? Source{.snapshot = found->second} : Source{};
}

// Of a snapshot taken at resolution, a getter tells only the first name and the first set code.
enum class Lists { Whole, FirstOnly };

// Works on its own copy, so the stored snapshot keeps its full lists for the tests. Two set codes
// are cut to the first. An empty list is handled apart, since resize(1) would put a made-up entry
// in it; the list from the activation stands in, uncut.
CardSnapshot WithFirstEntries(CardSnapshot snapshot, const CardSnapshot& triggering) {
  snapshot.code2 = 0;
  if (snapshot.setcodes.empty()) {
    snapshot.setcodes = triggering.setcodes;
  } else {
    snapshot.setcodes.resize(1);
  }
  return snapshot;
}

// Tries the sources in order: the registration snapshot for an effect that belongs to a player,
// the live card, the snapshot from the start of resolution, then the activation record. Outside a
// chain it gives nothing.
Source OfLink(int link, Lists lists = Lists::Whole) {
  LinkInfo info = Duel::GetChainInfo(link);
  if (Duel::GetCurrentChain() == 0 || !info) return {};
  Effect effect = info.triggering_effect;
  if (effect.IsHasProperty(EFFECT_FLAG_FIELD_ONLY)) return Registering(effect);
  Card card = effect.GetHandler();
  // Both tests are needed. A card that has moved on is no longer related to the effect, and a
  // face-down one should not answer with its present state.
  if (card.IsRelateToEffect(effect) && card.IsFaceup()) return {.card = card};

  const auto& snapshots = TheStore().resolving;
  auto found = snapshots.find(info.chain_id);
  // No snapshot is found if the link has not begun to resolve, or if its card had already lost its
  // relation by then.
  if (found == snapshots.end()) return {.snapshot = std::move(info.triggering)};
  if (lists == Lists::Whole) return {.snapshot = found->second};
  return {.snapshot = WithFirstEntries(found->second, info.triggering)};
}

// An activated effect that is resolving or activating as the current link is answered through that
// link. Any other effect on a card is answered by its owner as it is now, and a global effect has
// no card to tell of.
Source OfEffect(Effect effect, Lists lists = Lists::Whole) {
  if (effect.IsHasProperty(EFFECT_FLAG_FIELD_ONLY)) {
    return effect.IsGlobalEffect() ? Source{} : Registering(effect);
  }
  if (effect.IsActivated() && IsTriggeringEffect(0, effect)) return OfLink(0, lists);
  return {.card = effect.GetOwner()};
}

// ---- How a snapshot is tested

bool Matches(Player held, Player wanted) { return held == wanted; }
bool Matches(int held, AnyOf<int> wanted) { return wanted.Has(held); }
// As Card::IsSummonType: all kinds of Special Summon have a bit in common.
bool Matches(SummonType held, SummonType wanted) { return (held & wanted) == wanted; }

// One shared bit is enough: a Fusion Monster matches TYPE_FUSION | TYPE_XYZ. SummonType has its
// own overload above, which C++ prefers to this template because it is not one.
template <class BitSet>
bool Matches(BitSet held, BitSet wanted) {
  return (held & wanted) != 0;
}

bool Matches(const std::vector<Passcode>& held, AnyOf<Passcode> wanted) {
  for (Passcode code : held) {
    if (wanted.Has(code)) return true;
  }
  return false;
}

// One fitting pair is enough. The order of the arguments to BelongsTo matters: the card's set code
// comes first and the archetype asked for second.
bool Matches(const std::vector<Archetype>& held, AnyOf<Archetype> wanted) {
  for (Archetype setcode : held) {
    for (Archetype archetype : wanted) {
      if (BelongsTo(setcode, archetype)) return true;
    }
  }
  return false;
}

// Stricter than Matches. A held type of 0x1021 (monster, effect, Tuner) shares 0x20 with a wanted
// 0x60 (effect, Fusion), yet fails here because the Fusion bit is missing.
bool HoldsAll(std::optional<CardType> held, CardType wanted) {
  return held && (*held & wanted) == wanted;
}

// Makes a reader and a test for each property. A live card takes precedence over a snapshot, so a
// Source that has both answers from the card. `read` and `tested` are separate because a test may
// look at more than the getter tells.
#define DUELWRIGHT_DEFINE(Name, Value, Wanted, getter, test, read, tested) \
  std::optional<Value> Read##Name(const Source& source) {                  \
    if (source.card) return source.card.getter();                          \
    if (source.snapshot) return source.snapshot->read;                     \
    return std::nullopt;                                                   \
  }                                                                        \
  bool Test##Name(const Source& source, Wanted wanted) {                   \
    if (source.card) return source.card.test(wanted);                      \
    return source.snapshot && Matches(source.snapshot->tested, wanted);    \
  }
// The same property list is expanded here, for the links and for Effect, so a property added to it
// needs a matching overload of Matches for its type.
DUELWRIGHT_CARD_PROPERTIES(DUELWRIGHT_DEFINE)
#undef DUELWRIGHT_DEFINE

template <class T>
std::optional<T> Told(int link, T LinkInfo::*item) {
  // The test keeps a missing link apart from a real value that happens to be zero.
  LinkInfo info = Duel::GetChainInfo(link);
  return info ? std::optional(info.*item) : std::nullopt;
}

// The class of the member pointer selects the overload: this one reads from the card as it was at
// activation, the other from the link itself.
template <class T>
std::optional<T> Told(int link, T CardSnapshot::*item) {
  LinkInfo info = Duel::GetChainInfo(link);
  return info ? std::optional(info.triggering.*item) : std::nullopt;
}

// ---- The watchers

void EmptyTheStore(const Call&) {
  Store& store = TheStore();
  // Swapping hands the whole map over without copying its entries, where clearing would destroy
  // data that a script still refers to. The test for empty avoids piling up empty maps.
  if (!store.tables.empty()) store.retired.emplace_back().swap(store.tables);
  store.resolving.clear();
}

// Runs as a link begins to resolve. If the effect then sends its own card away, the card loses its
// relation and OfLink turns to this snapshot. A card already unrelated is not recorded, which
// leaves the activation record to answer.
void RememberResolvingCard(const Call& call) {
  Card card = call.re.GetHandler();
  if (!card.IsRelateToEffect(call.re)) return;
  TheStore().resolving[Duel::GetChainInfo(call.ev).chain_id] = CurrentSnapshot(card);
}

Effect GlobalWatcher(EventCode event) {
  return Effect::GlobalEffect().SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS).SetCode(event);
}

}  // namespace

void RegisterWatchers() {
  GlobalWatcher(EVENT_CHAIN_END).SetCountLimit(1).SetOperation(EmptyTheStore).RegisterFor(PLAYER_0);
  GlobalWatcher(EVENT_CHAIN_SOLVING).SetOperation(RememberResolvingCard).RegisterFor(PLAYER_0);
}

// The reason effect is the one at work while `effect` is being registered; without one there is no
// card to remember. If the reason is itself an effect registered for a player, its snapshot is
// passed on, so the original card stays known.
void RememberRegisteringCard(Effect effect) {
  Effect reason = Duel::GetReasonEffect();
  if (!reason || effect.IsGlobalEffect()) return;
  Source source = OfEffect(reason);
  // A live card is frozen now, so that later changes to it do not alter the answer.
  if (source.card) source.snapshot = CurrentSnapshot(source.card);
  if (source.snapshot) {
    TheStore().registering[KeyOf(effect)] = ForKeeping(*source.snapshot);
  } else {
    // The key is an address, so an older entry under it must not be left to answer for this
    // effect.
    TheStore().registering.erase(KeyOf(effect));
  }
}

std::any& DataSlot(int link, Effect key, const std::type_info& type, SourceLine where) {
  // These checks come before the lookup because the index operator below creates an entry for
  // whatever key it is given.
  if (GetCurrentLink() == 0) {
    ThrowScriptError("Attempted to access Chain Data table while there is currently no Chain",
                     where);
  }
  if (link > GetCurrentLink()) {
    ThrowScriptError("Attempted to access Chain Link higher than current Chain", where);
  }
  // Keyed by chain id and not by link number, so that in a chain of three, links 0 and 3 reach the
  // same slot. A new slot is an empty std::any, which Chain::Data fills on first use.
  return TheStore().tables[{Duel::GetChainInfo(link).chain_id, KeyOf(key), type}];
}

// ---- What the engine knows of a link

std::optional<int> GetID(int link) { return Told(link, &LinkInfo::chain_id); }
// A missing link gives an empty group here, not an empty optional.
Group GetTargetCards(int link) { return Duel::GetChainInfo(link).target_cards; }
std::optional<Player> GetTargetPlayer(int link) { return Told(link, &LinkInfo::target_player); }
std::optional<int> GetTargetParam(int link) { return Told(link, &LinkInfo::target_param); }
Effect GetDisableReason(int link) { return Duel::GetChainInfo(link).disable_reason; }
std::optional<Player> GetDisablePlayer(int link) { return Told(link, &LinkInfo::disable_player); }
Effect GetTriggeringEffect(int link) { return Duel::GetChainInfo(link).triggering_effect; }

std::optional<Player> GetTriggeringPlayer(int link) {
  return Told(link, &LinkInfo::triggering_player);
}

// An empty optional equals no player, so a missing link gives false.
bool IsDisablePlayer(int link, Player player) { return GetDisablePlayer(link) == player; }
bool IsTriggeringPlayer(int link, Player player) { return GetTriggeringPlayer(link) == player; }

bool IsTriggeringEffect(int link, Effect effect) {
  // Without the null test, a null effect would equal the null one of a missing link and pass.
  return effect && GetTriggeringEffect(link) == effect;
}

// ---- The card behind a link

#define DUELWRIGHT_DEFINE(Name, Value, Wanted, ...)                                               \
  std::optional<Value> GetTriggering##Name(int link) { return Read##Name(Triggering(link)); }     \
  bool IsTriggering##Name(int link, Wanted wanted) {                                              \
    return Test##Name(Triggering(link), wanted);                                                  \
  }                                                                                               \
  std::optional<Value> Get##Name(int link) { return Read##Name(OfLink(link, Lists::FirstOnly)); } \
  bool Is##Name(int link, Wanted wanted) { return Test##Name(OfLink(link), wanted); }
// The GetTriggering and IsTriggering forms read the activation record; the plain ones go through
// OfLink. The plain getters ask for first entries and the tests for whole lists, so a test can
// match a second set code that the getter does not tell.
DUELWRIGHT_CARD_PROPERTIES(DUELWRIGHT_DEFINE)
#undef DUELWRIGHT_DEFINE

std::optional<Location> GetTriggeringLocationSymbolic(int link) {
  return Told(link, &CardSnapshot::location_symbolic);
}

std::optional<int> GetTriggeringSequenceSymbolic(int link) {
  return Told(link, &CardSnapshot::sequence_symbolic);
}

std::optional<Status> GetTriggeringStatus(int link) { return Told(link, &CardSnapshot::status); }

bool IsTriggeringStatus(int link, Status status) {
  // A missing link counts as STATUS_NONE, and one shared bit is enough.
  return GetTriggeringStatus(link).value_or(STATUS_NONE) & status;
}

bool IsTriggeringCardProperlySummoned(int link) {
  return Told(link, &CardSnapshot::summon_proc_complete).value_or(false);
}

// Asks for some Race other than the given one, not for the absence of it: a card that is both
// Dragon and Warrior passes for RACE_DRAGON, a pure Dragon does not. RACE_ALL cuts off the unused
// high bits that ~ sets.
bool IsTriggeringRaceExcept(int link, Race race) {
  return IsTriggeringRace(link, RACE_ALL & ~race);
}

bool IsTriggeringAttributeExcept(int link, Attribute attribute) {
  return IsTriggeringAttribute(link, ATTRIBUTE_ALL & ~attribute);
}

bool IsTriggeringCompositeType(int link, CardType type) {
  return HoldsAll(GetTriggeringType(link), type);
}

// The whole type must be equal, so an extra bit such as TYPE_TUNER makes it false.
bool IsTriggeringExactType(int link, CardType type) { return GetTriggeringType(link) == type; }

bool IsRaceExcept(int link, Race race) { return IsRace(link, RACE_ALL & ~race); }

bool IsAttributeExcept(int link, Attribute attribute) {
  return IsAttribute(link, ATTRIBUTE_ALL & ~attribute);
}

bool IsCompositeType(int link, CardType type) { return HoldsAll(GetType(link), type); }
bool IsExactType(int link, CardType type) { return GetType(link) == type; }

}  // namespace Chain

// ---- The card behind an effect

#define DUELWRIGHT_DEFINE(Name, Value, Wanted, ...)                            \
  std::optional<Value> Effect::GetCard##Name() const {                         \
    return Chain::Read##Name(Chain::OfEffect(*this, Chain::Lists::FirstOnly)); \
  }                                                                            \
  bool Effect::IsCard##Name(Wanted wanted) const {                             \
    return Chain::Test##Name(Chain::OfEffect(*this), wanted);                  \
  }
// The same getters and tests for an effect, which OfEffect leads to its link, its registration
// snapshot or its owner.
DUELWRIGHT_CARD_PROPERTIES(DUELWRIGHT_DEFINE)
#undef DUELWRIGHT_DEFINE

bool Effect::IsCardRaceExcept(Race race) const { return IsCardRace(RACE_ALL & ~race); }

bool Effect::IsCardAttributeExcept(Attribute attribute) const {
  return IsCardAttribute(ATTRIBUTE_ALL & ~attribute);
}

bool Effect::IsCardCompositeType(CardType type) const {
  return Chain::HoldsAll(GetCardType(), type);
}

bool Effect::IsCardExactType(CardType type) const { return GetCardType() == type; }

// Passing itself as the key gives each effect its own data within a link, apart from the shared
// slot.
std::any& Effect::ChainDataSlot(int link, const std::type_info& type, SourceLine where) const {
  return Chain::DataSlot(link, *this, type, where);
}
