#include "zones.h"

#include <algorithm>
#include <bit>

#include "choices.h"
#include "field_grid.h"
#include "game.h"
#include "piles.h"
#include "trap_monsters.h"

namespace engine {
namespace {

// Counted in line: the build targets processors without an instruction for it, where
// std::popcount is a call.
int ZoneCount(Zones zones) {
  zones -= (zones >> 1) & 0x55555555u;
  zones = (zones & 0x33333333u) + ((zones >> 2) & 0x33333333u);
  zones = (zones + (zones >> 4)) & 0x0f0f0f0fu;
  return static_cast<int>((zones * 0x01010101u) >> 24);
}
Zones LowestOf(Zones zones) { return zones & -zones; }

// ---- The zones that the rules provide

constexpr Zones kInnerColumns = 0b01110;
constexpr Zones kLeftExtraBit = ZoneBit(LOCATION_MZONE, kLeftExtraZone);
constexpr Zones kRightExtraBit = ZoneBit(LOCATION_MZONE, kRightExtraZone);

Zones MainZones() { return game().Has(DUEL_3_COLUMNS_FIELD) ? kInnerColumns : ZONES_MMZ; }
Zones ExtraZones() { return game().Has(DUEL_EMZONE) ? ZONES_EMZ : 0; }
Zones SpellZones() { return MainZones() << kSpellShift; }

Zones PendulumZones() {
  if (PendulumSequence(0) < 0) return 0;
  return ZoneBit(LOCATION_SZONE, PendulumSequence(0)) |
         ZoneBit(LOCATION_SZONE, PendulumSequence(1));
}

Zones ZonesIn(Location places) {
  Zones zones = 0;
  if (places & (LOCATION_MZONE | LOCATION_MMZONE)) zones |= MainZones();
  if (places & (LOCATION_MZONE | LOCATION_EMZONE)) zones |= ExtraZones();
  if (places & (LOCATION_SZONE | LOCATION_STZONE)) zones |= SpellZones();
  if (places & LOCATION_PZONE) zones |= PendulumZones();
  if (places & LOCATION_FZONE) zones |= ZoneBit(LOCATION_SZONE, kFieldZone);
  return zones;
}

// The same Extra Monster Zones, as the other player numbers them.
Zones Facing(Zones zones) { return (zones & kLeftExtraBit) << 1 | (zones & kRightExtraBit) >> 1; }

// ---- What takes them

// The cards that would leave, if any. Most questions name none, and make no group for it.
using Leaving = const Group*;

bool IsLeaving(Card card, Leaving leaving) { return leaving && leaving->IsContains(card); }

// Those of `zones`, which hold a card, whose card is not in `leaving`.
[[gnu::noinline]] Zones LessLeaving(const PlayerState& side, Zones zones, const Group& leaving) {
  for (Zones left = zones; left; left &= left - 1) {
    const int bit = std::countr_zero(left);
    const Card card = bit < kSpellShift ? side.monsters[bit] : side.spells[bit - kSpellShift];
    if (leaving.IsContains(card)) zones &= ~(Zones{1} << bit);
  }
  return zones;
}

// The zones among `among` that hold a card, less those of the cards in `leaving`. Most questions
// name no card that leaves, and are answered in line by the zones that Put keeps as taken.
inline Zones Occupied(Player player, Leaving leaving, Zones among = ~Zones{0}) {
  const PlayerState& side = game().players[player];
  const Zones zones = side.taken & among;
  return leaving && !leaving->empty() ? LessLeaving(side, zones, *leaving) : zones;
}

bool LeavesWith(Effect effect, Leaving leaving) {
  return effect->bearer && IsLeaving(effect->bearer, leaving);
}

Zones Disabled(Player player, Leaving leaving) {
  if (game().index[EFFECT_DISABLE_FIELD].empty()) return 0;
  Zones zones = 0;
  for (Effect effect : EffectsInForce(EFFECT_DISABLE_FIELD)) {
    if (LeavesWith(effect, leaving)) continue;
    Player holder = effect.GetHandlerPlayer();
    Zones mask =
        Consult(effect, effect->value ? effect->value : effect->operation, holder).As<Zones>();
    if (holder != player) mask = std::rotl(mask, kOpponentShift);
    zones |= (mask & kOwnSideBits) | Facing(mask >> kOpponentShift);
  }
  return zones;
}

// Under the older rules each Trap Monster also holds a Spell & Trap Zone: its own, or else another.
Zones HeldByTrapMonsters(Player player, Zones taken, Leaving leaving) {
  // The newer rules let no Trap Monster hold one, which HoldsSpellZone would tell of each.
  if (game().Has(DUEL_TRAP_MONSTERS_NOT_USE_ZONE)) return 0;
  Zones held = 0;
  const PlayerState& side = game().players[player];
  for (Zones zones = side.taken & kMonsterRowBits; zones; zones &= zones - 1) {
    const Card card = side.monsters[std::countr_zero(zones)];
    // Only a Trap Card holds a zone, which is told before anything else is asked of it.
    if (!(card->printed.type & TYPE_TRAP)) continue;
    if (IsLeaving(card, leaving) || !HoldsSpellZone(card)) continue;
    Zones open = SpellZones() & ~taken & ~held;
    Zones own = ZoneBit(LOCATION_SZONE, card->last_spell_zone);
    held |= open & own ? own : LowestOf(open);
  }
  return held;
}

// The player's zones of every kind that hold no card and are not disabled.
Zones OpenZones(Player player, Leaving leaving) {
  Zones taken = Occupied(player, leaving) | Disabled(player, leaving);
  taken |= Facing(Occupied(player.Opponent(), leaving, ZONES_EMZ));
  return kOwnSideBits & ~(taken | HeldByTrapMonsters(player, taken, leaving));
}

// ---- What limits them

// Whose field is asked about, for whom and why.
struct Request {
  Player player;
  const ZoneOptions& options;
  Leaving leaving;

  template <class Use>
  void ForEachValue(EffectCode code, Use use) const {
    if (game().index[code].empty() || options.reason == LOCATION_REASON_COUNT) return;
    Player user = RealOr(options.user, ActingPlayerOr(player));
    for (Effect effect : EffectsOn(player, code)) {
      if (!LeavesWith(effect, leaving)) use(ValueOf(effect, player, user, options.reason));
    }
  }

  // How many of `zones` EFFECT_MAX_MZONE or EFFECT_MAX_SZONE lets the player fill.
  int Room(Zones zones, Location location) const {
    bool monsters = location & kMonsterPlaces;
    int room = ZoneCount(zones);
    if (!monsters && !(location & (LOCATION_SZONE | LOCATION_STZONE))) return room;
    ForEachValue(monsters ? EFFECT_MAX_MZONE : EFFECT_MAX_SZONE, [&](const Answer& limit) {
      // The Field Zone and separate Pendulum Zones are not among the Spell & Trap Zones counted.
      Zones row = monsters ? ZONES_MMZ | ZONES_EMZ : Zones{ZONES_MMZ} << kSpellShift;
      room = std::min(room, limit.Int() - ZoneCount(Occupied(player, leaving, row)));
    });
    return room;
  }

  Zones ForMonster(Zones candidates) const {
    Zones zones = candidates & options.zones & OpenZones(player, leaving);
    ForEachValue(EFFECT_FORCE_MZONE, [&](const Answer& mask) { zones &= mask.As<Zones>(); });
    return zones;
  }

  // A mask for this row may number its zones from bit 0 or from bit 8.
  Zones ForSpell(Zones candidates) const {
    Zones low = (options.zones & kMonsterRowBits) << kSpellShift,
          high = options.zones & kSpellRowBits;
    return candidates & (low && high ? low & high : low | high) & OpenZones(player, leaving);
  }

  // A player who holds one Extra Monster Zone may take the other only by an Extra Link.
  Zones UsableExtraZones(Card card) const {
    Zones held = Occupied(player, leaving, ZONES_EMZ);
    if (!held) return ExtraZones();
    Zones other = ExtraZones() & ~held;
    return other && card && WouldExtraLink(card, player, SequenceOf(other), LeavingOrNone()) ? other
                                                                                             : 0;
  }

  Zones FromExtraDeck(bool needs_link, Card card) const {
    Zones main = MainZones();
    if (game().Has(DUEL_EMZONE) && (needs_link || !game().Has(DUEL_FSX_MMZONE))) {
      main &= ZonesPointedTo(player, LeavingOrNone());
    }
    return ForMonster(main | UsableExtraZones(card));
  }

  Zones For(Location location, Card card) const {
    if (location == LOCATION_MZONE) {
      bool from_extra = card && card->place.location == LOCATION_EXTRA;
      return from_extra ? FromExtraDeck(NeedsLink(card), card) : ForMonster(MainZones());
    }
    Zones zones = ZonesIn(location);
    return zones & kMonsterRowBits ? ForMonster(zones) : ForSpell(zones);
  }

  // The zones free for the card, if it is let fill one of them.
  Zones Free(Location location, Card card) const {
    Zones zones = For(location, card);
    return zones && Room(zones, location) > 0 ? zones : 0;
  }

  // The two free Extra Monster Zones are room for one monster.
  int Count(Zones zones, Location location) const {
    if ((zones & ZONES_EMZ) == ZONES_EMZ) zones &= ~kRightExtraBit;
    return Room(zones, location);
  }

  // For the questions that take the group as it is given.
  Group LeavingOrNone() const { return leaving ? *leaving : Group(); }

  static bool NeedsLink(Card card) {
    CardType type = card->printed.type;
    return (type & TYPE_LINK) || ((type & TYPE_PENDULUM) && card.IsFaceup());
  }
};

Zones AskZones(Player player, int count, Zones zones) {
  // An Extra Monster Zone is offered once, under the player's own number for it.
  zones &= ~(Facing(zones) << kOpponentShift);
  Question question = {Question::Kind::ZoneChoice, player, {}, count, count};
  for (; zones; zones &= zones - 1) question.options.push_back({.value = LowestOf(zones)});
  if (question.options.empty() || count <= 0) return 0;
  Zones chosen = 0;
  for (int index : Ask(question)) chosen |= static_cast<Zones>(question.options[index].value);
  return chosen;
}

}  // namespace

int PendulumSequence(int side) {
  if (game().Has(DUEL_SEPARATE_PZONE)) {
    return side == 0 ? kLeftSeparatePendulumZone : kRightSeparatePendulumZone;
  }
  if (!game().Has(DUEL_PZONE)) return -1;
  const int leftmost = SequenceOf(MainZones());
  return side == 0 ? leftmost : kColumns - 1 - leftmost;
}

Zones FreeZones(Player player, Location location, Card card, const ZoneOptions& options) {
  return Request{player, options, nullptr}.Free(location, card);
}

Zones FreeZones(Player player, Location location, Card card, const ZoneOptions& options,
                const Group& leaving) {
  return Request{player, options, &leaving}.Free(location, card);
}

int RoomIn(Player player, Location location, Card card, const ZoneOptions& options) {
  const Request request = {player, options, nullptr};
  return request.Count(request.For(location, card), location);
}

int RoomIn(Player player, Location location, Card card, const ZoneOptions& options,
           const Group& leaving) {
  const Request request = {player, options, &leaving};
  return request.Count(request.For(location, card), location);
}

bool ZoneExists(Location row, int sequence) {
  if (sequence < 0 || sequence >= kSpellZoneCount) return false;
  // The zones of the one row asked about, as ZonesIn gives them for all of that row's places; the
  // Pendulum Zones are looked for last, as they seldom hold the card asked about.
  const Zones zone = ZoneBit(row, sequence);
  if (row == LOCATION_MZONE) return zone & (MainZones() | ExtraZones());
  return (zone & (SpellZones() | ZoneBit(LOCATION_SZONE, kFieldZone))) || (zone & PendulumZones());
}

Zones ExistingZones() {
  return MainZones() | ExtraZones() | SpellZones() | ZoneBit(LOCATION_SZONE, kFieldZone) |
         PendulumZones();
}

bool IsZoneOpen(Player player, Location row, int sequence) {
  return ZoneExists(row, sequence) && (ZoneBit(row, sequence) & OpenZones(player, {}));
}

int ChooseZone(Player chooser, Player player, Location location, Card card, Zones zones) {
  Zones free = FreeZones(player, location, card, {.user = chooser, .zones = zones});
  if (!free) return -1;
  return SequenceOf(AskZone(chooser, card, chooser == player ? free : free << kOpponentShift));
}

void VacateFieldZone(Player player) {
  Card old = Slot(player, LOCATION_SZONE, kFieldZone);
  if (!old) return;
  Acting rule({}, player);
  if (game().Has(DUEL_1_FIELD)) {
    Duel::Destroy(old, REASON_RULE);
  } else {
    Duel::SendtoGrave(old, REASON_RULE);
  }
}

}  // namespace engine

using namespace engine;

int Duel::GetLocationCount(Player player, Location location, const ZoneOptions& options) {
  return RoomIn(player, location, Card(), options);
}

int Duel::GetMZoneCount(Player player, const Group& leaving, const ZoneOptions& options) {
  return RoomIn(player, LOCATION_MZONE, {}, options, leaving);
}

int Duel::GetLocationCountFromEx(Player player, const Group& leaving, Card monster,
                                 const ZoneOptions& options) {
  if (monster && monster->place.location != LOCATION_EXTRA) {
    return GetMZoneCount(player, leaving, options);
  }
  Request request = {player, options, &leaving};
  bool needs_link = !monster || Request::NeedsLink(monster);
  return request.Count(request.FromExtraDeck(needs_link, monster), LOCATION_MZONE);
}

int Duel::GetLocationCountFromEx(Player player, const Group& leaving, CardType kinds,
                                 const ZoneOptions& options) {
  Request request = {player, options, &leaving};
  bool needs_link = kinds & (TYPE_LINK | TYPE_PENDULUM);
  return request.Count(request.FromExtraDeck(needs_link, {}), LOCATION_MZONE);
}

int Duel::GetUsableMZoneCount(Player player) {
  const ZoneOptions options;
  Request request = {player, options, nullptr};
  Zones zones = request.ForMonster(MainZones() | request.UsableExtraZones({}));
  return request.Count(zones, LOCATION_MZONE);
}

bool Duel::CheckLocation(Player player, Location location, int sequence) {
  switch (location) {
    case LOCATION_MZONE:
    case LOCATION_SZONE:
      return IsZoneOpen(player, location, sequence);
    case LOCATION_MMZONE:
      return IsMainZone(sequence) && IsZoneOpen(player, LOCATION_MZONE, sequence);
    case LOCATION_STZONE:
      return IsMainZone(sequence) && IsZoneOpen(player, LOCATION_SZONE, sequence);
    case LOCATION_EMZONE:
      return (sequence == 0 || sequence == 1) &&
             IsZoneOpen(player, LOCATION_MZONE, kLeftExtraZone + sequence);
    case LOCATION_FZONE:
      return sequence == 0 && IsZoneOpen(player, LOCATION_SZONE, kFieldZone);
    case LOCATION_PZONE:
      return (sequence == 0 || sequence == 1) &&
             IsZoneOpen(player, LOCATION_SZONE, PendulumSequence(sequence));
    default:
      return false;
  }
}

bool Duel::CheckPendulumZones(Player player) { return FreeZones(player, LOCATION_PZONE, {}) != 0; }

Zones Duel::SelectDisableField(Player player, int count, Location own, Location opposing,
                               Zones excluded, bool extra_zones) {
  RequireMayAct("SelectDisableField");
  auto open = [extra_zones](Player side, Location places) {
    return ZonesIn(places) & OpenZones(side, {}) & (extra_zones ? kOwnSideBits : ~ZONES_EMZ);
  };
  Zones zones = open(player, own);
  zones |= open(player.Opponent(), opposing) << kOpponentShift;
  return AskZones(player, count, zones & ~excluded);
}

Zones Duel::SelectFieldZone(Player player, int count, Location own, Location opposing,
                            Zones excluded) {
  RequireMayAct("SelectFieldZone");
  return AskZones(player, count, (ZonesIn(own) | ZonesIn(opposing) << kOpponentShift) & ~excluded);
}
