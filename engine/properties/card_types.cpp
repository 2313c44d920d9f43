// A card's type, attribute and race.
#include "property_changes.h"

using namespace engine;

namespace {

// GetMainCardType() masks with these three bits, so it drops every kind bit such as TYPE_EFFECT or
// TYPE_QUICKPLAY.
constexpr CardType kMainTypes = TYPE_MONSTER | TYPE_SPELL | TYPE_TRAP;
// Any of these bits stops a Spell or Trap from being a Normal one. TYPE_MONSTER is among them so
// that a Trap which is at the moment also a monster does not pass for a Normal Trap in IsPlain().
constexpr CardType kSpellTrapKinds = TYPE_QUICKPLAY | TYPE_CONTINUOUS | TYPE_EQUIP | TYPE_FIELD |
                                     TYPE_RITUAL | TYPE_COUNTER | TYPE_PENDULUM | TYPE_MONSTER;

// A property that is a set of bits, and the codes that change it.
struct BitProperty {
  Property property;
  // A change replaces the whole set, an add sets bits in it, and a remove clears bits from it.
  EffectCode change, add, remove;
};

constexpr BitProperty kType = {Property::Type, EFFECT_CHANGE_TYPE, EFFECT_ADD_TYPE,
                               EFFECT_REMOVE_TYPE};
constexpr BitProperty kAttribute = {Property::Attribute, EFFECT_CHANGE_ATTRIBUTE,
                                    EFFECT_ADD_ATTRIBUTE, EFFECT_REMOVE_ATTRIBUTE};
// No code adds a race, so EFFECT_NONE fills that place; races are only replaced or taken away.
constexpr BitProperty kRace = {Property::Race, EFFECT_CHANGE_RACE, EFFECT_NONE, EFFECT_REMOVE_RACE};

// Applies the changes one by one in the order in which IdentityChangesTo() gives them, and that
// order matters. From 0x1, adding 0x20 gives 0x21, a change to 0x2 then leaves just 0x2, and an
// add of 0x20 after that gives 0x22. The add that came before the change is lost.
std::int64_t ApplyBitChanges(Card card, const BitProperty& of, std::int64_t start,
                             const AsMaterial* as) {
  // The running value lives in the Derivation rather than in a plain local, because
  // DeriveChangedBits() asks Derivation::Pending() for the same card and property before it works
  // anything out.
  Derivation bits(card, of.property, start);
  for (Effect effect : IdentityChangesTo(card, {of.change, of.add, of.remove}, as)) {
    std::int64_t value = ValueOf(effect, card).number.value;
    if (effect->code == of.change) {
      bits.so_far = value;
    } else if (effect->code == of.remove) {
      // Clears just the bits named; bits that the set does not hold are no matter.
      bits.so_far &= ~value;
    } else {
      bits.so_far |= value;
    }
  }
  return bits.so_far;
}

// The property of a card when some effect of its codes exists. Out of line, so that the usual
// reading, when none does, stays short, and made for each property, so that its codes are
// constants here too.
template <const BitProperty& of>
[[gnu::noinline]] std::int64_t DeriveChangedBits(Card card, std::int64_t start,
                                                 const AsMaterial* as) {
  // This has to come first: if an effect's value reads the very property being worked out,
  // starting afresh here would ask that effect again without end.
  if (auto pending = Derivation::Pending(card, of.property)) return *pending;
  // Where no change may reach the card, what would be kept is the start itself.
  if (!AnyMayApply(card, {of.change, of.add, of.remove})) return start;
  // The start and whether the card is read as a material are both part of what identifies a
  // result, since either can make it differ.
  const WorkedOut worked(card, of.property, start, as != nullptr);
  if (auto known = worked.Known()) return *known;
  return worked.Keep(ApplyBitChanges(card, of, start, as));
}

// Inline in each getter, where the codes are constants.
template <const BitProperty& of>
[[gnu::always_inline]] inline std::int64_t DeriveBits(Card card, std::int64_t start,
                                                      const AsMaterial* as) {
  // Skips the call altogether while no effect of the three codes exists, so the getter then costs
  // one check.
  if (!AnyExists({of.change, of.add, of.remove})) return start;
  return DeriveChangedBits<of>(card, start, as);
}

// What the card is in its place, before any effect.
CardType TypeInPlace(Card card) {
  CardType printed = card->printed.type;
  // A printed Spell or Trap keeps its type wherever it is, without the TYPE_TRAPMONSTER mark,
  // which only IsTrapMonster() reads, from the printed data.
  if (!(printed & TYPE_MONSTER)) return printed & ~TYPE_TRAPMONSTER;
  if (card->place.location != LOCATION_SZONE) return printed;
  // A monster card in the Spell & Trap Zone is a Spell and no monster: one printed as Monster and
  // Effect reads as Spell and Pendulum in a Pendulum Zone, else as Spell and Equip.
  return TYPE_SPELL | (card->place.pendulum_zone ? TYPE_PENDULUM : TYPE_EQUIP);
}

CardType TypeOf(Card card, const AsMaterial* as) {
  // An assumed type is the answer as it stands: neither place, effects nor the token bit below are
  // added to it.
  if (auto assumed = Assumed(card, ASSUME_TYPE)) return assumed->As<CardType>();
  auto type = static_cast<CardType>(DeriveBits<kType>(card, TypeInPlace(card), as));
  // Put back after the effects, so that a change of type, which replaces all bits, cannot stop a
  // token from being one.
  return type | (card->printed.type & TYPE_TOKEN);
}

Attribute AttributeOf(Card card, const AsMaterial* as) {
  // Comes before the effects, so a card without monster data has no attribute even when an effect
  // would give it one.
  if (!HasMonsterData(card)) return ATTRIBUTE_NONE;
  return static_cast<Attribute>(DeriveBits<kAttribute>(card, card->printed.attribute, as));
}

Race RaceOf(Card card, const AsMaterial* as) {
  // Checked ahead of the monster data, so an assumed race holds for a card that would otherwise
  // have none.
  if (auto assumed = Assumed(card, ASSUME_RACE)) return assumed->As<Race>();
  if (!HasMonsterData(card)) return RACE_NONE;
  return static_cast<Race>(DeriveBits<kRace>(card, card->printed.race, as));
}

// Of one of those main types, and of no particular kind.
bool IsPlain(Card card, CardType main_types) {
  CardType type = card.GetType();
  // With Spell or Trap asked for, a Continuous Trap passes the first test and fails the second.
  return (type & main_types) && !(type & kSpellTrapKinds);
}

}  // namespace

// ---- Card type

CardType Card::GetType() const { return TypeOf(*this, nullptr); }
CardType Card::GetType(const AsMaterial& as) const { return TypeOf(*this, &as); }
// Ignores place and effects: a monster card that serves as an equip is still TYPE_MONSTER here,
// though GetType() says Spell.
CardType Card::GetOriginalType() const { return (*this)->printed.type; }
CardType Card::GetMainCardType() const { return GetType() & kMainTypes; }
// One shared bit is enough. For a Spell that is Continuous, asking for Spell or Trap together is
// true here, but false in IsCompositeType(), which wants all the bits, and in IsExactType(), which
// allows no others.
bool Card::IsType(CardType type) const { return GetType() & type; }
bool Card::IsType(CardType type, const AsMaterial& as) const { return GetType(as) & type; }
bool Card::IsCompositeType(CardType type) const { return (GetType() & type) == type; }
bool Card::IsExactType(CardType type) const { return GetType() == type; }
bool Card::IsOriginalType(CardType type) const { return GetOriginalType() & type; }

// These three go by the printed type, while IsMonster(), IsSpell() and IsTrap() go by what the
// card is now.
bool Card::IsMonsterCard() const { return IsOriginalType(TYPE_MONSTER); }
bool Card::IsSpellCard() const { return IsOriginalType(TYPE_SPELL); }
bool Card::IsTrapCard() const { return IsOriginalType(TYPE_TRAP); }

bool Card::IsMonster() const { return IsType(TYPE_MONSTER); }
bool Card::IsEffectMonster() const { return IsCompositeType(TYPE_MONSTER | TYPE_EFFECT); }
bool Card::IsRitualMonster() const { return IsCompositeType(TYPE_MONSTER | TYPE_RITUAL); }
bool Card::IsFusionMonster() const { return IsCompositeType(TYPE_MONSTER | TYPE_FUSION); }
bool Card::IsSynchroMonster() const { return IsCompositeType(TYPE_MONSTER | TYPE_SYNCHRO); }
bool Card::IsXyzMonster() const { return IsCompositeType(TYPE_MONSTER | TYPE_XYZ); }
bool Card::IsPendulumMonster() const { return IsCompositeType(TYPE_MONSTER | TYPE_PENDULUM); }
bool Card::IsLinkMonster() const { return IsCompositeType(TYPE_MONSTER | TYPE_LINK); }

bool Card::IsNonEffectMonster() const {
  // Only the Effect bit rules a monster out, so a Fusion or Ritual Monster without it counts too.
  return (GetType() & (TYPE_MONSTER | TYPE_EFFECT)) == TYPE_MONSTER;
}

bool Card::IsTrapMonster() const {
  const PrintedData& printed = (*this)->printed;
  // Judged by the printed data alone, whatever the card is now: a Trap with the mark, or with a
  // level, race or attribute of its own.
  return IsTrapCard() && ((printed.type & TYPE_TRAPMONSTER) || printed.level > 0 ||
                          printed.race != RACE_NONE || printed.attribute != ATTRIBUTE_NONE);
}

bool Card::IsSpell() const { return IsType(TYPE_SPELL); }
bool Card::IsTrap() const { return IsType(TYPE_TRAP); }
bool Card::IsSpellTrap() const { return IsType(TYPE_SPELL | TYPE_TRAP); }
bool Card::IsNormalSpell() const { return IsPlain(*this, TYPE_SPELL); }
bool Card::IsQuickPlaySpell() const { return IsCompositeType(TYPE_SPELL | TYPE_QUICKPLAY); }
bool Card::IsContinuousSpell() const { return IsCompositeType(TYPE_SPELL | TYPE_CONTINUOUS); }
bool Card::IsEquipSpell() const { return IsCompositeType(TYPE_SPELL | TYPE_EQUIP); }
bool Card::IsFieldSpell() const { return IsCompositeType(TYPE_SPELL | TYPE_FIELD); }
bool Card::IsRitualSpell() const { return IsCompositeType(TYPE_SPELL | TYPE_RITUAL); }
bool Card::IsNormalTrap() const { return IsPlain(*this, TYPE_TRAP); }
bool Card::IsContinuousTrap() const { return IsCompositeType(TYPE_TRAP | TYPE_CONTINUOUS); }
bool Card::IsCounterTrap() const { return IsCompositeType(TYPE_TRAP | TYPE_COUNTER); }
bool Card::IsNormalSpellTrap() const { return IsPlain(*this, TYPE_SPELL | TYPE_TRAP); }
bool Card::IsContinuousSpellTrap() const { return IsSpellTrap() && IsType(TYPE_CONTINUOUS); }
// The first half covers a card that is equipped to something without having the Equip type.
bool Card::IsEquipCard() const { return (*this)->equip_target || IsType(TYPE_EQUIP); }

// ---- Attribute

Attribute Card::GetAttribute() const { return AttributeOf(*this, nullptr); }
Attribute Card::GetAttribute(const AsMaterial& as) const { return AttributeOf(*this, &as); }

Attribute Card::GetOriginalAttribute() const {
  return HasMonsterData(*this) ? (*this)->printed.attribute : ATTRIBUTE_NONE;
}

bool Card::IsAttribute(Attribute attribute) const { return GetAttribute() & attribute; }
// True when some attribute lies outside those given, not when the given ones are absent: a card
// that is both LIGHT and DARK passes for "except LIGHT". A card with no attribute fails.
bool Card::IsAttributeExcept(Attribute attribute) const { return GetAttribute() & ~attribute; }

bool Card::IsAttribute(Attribute attribute, const AsMaterial& as) const {
  return GetAttribute(as) & attribute;
}

bool Card::IsOriginalAttribute(Attribute attribute) const {
  return GetOriginalAttribute() & attribute;
}

// ---- Race

Race Card::GetRace() const { return RaceOf(*this, nullptr); }
Race Card::GetRace(const AsMaterial& as) const { return RaceOf(*this, &as); }

Race Card::GetOriginalRace() const {
  return HasMonsterData(*this) ? (*this)->printed.race : RACE_NONE;
}

bool Card::IsRace(Race race) const { return GetRace() & race; }
bool Card::IsRace(Race race, const AsMaterial& as) const { return GetRace(as) & race; }
// As with attributes, a card of several races passes if one of them is not among those given.
bool Card::IsRaceExcept(Race race) const { return GetRace() & ~race; }
bool Card::IsOriginalRace(Race race) const { return GetOriginalRace() & race; }
