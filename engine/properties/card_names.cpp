// A card's names and archetypes, and those that its text lists.
#include <algorithm>

#include "card_database.h"
#include "property_changes.h"

using namespace engine;

namespace {

using Names = std::vector<Passcode>;
using Archetypes = std::vector<Archetype>;

// Works out names first and archetypes from them: ChangedNames applies name effects in order, and
// ChangedArchetypes collects the archetypes of those names and adds EFFECT_ADD_SETCODE. Both
// report when nothing differs from the print, and their callers then use the printed data. A null
// `as` asks about the card in general, another value about its use as a material. The questions
// about original names and archetypes count only permanent additions, and the Lists methods read
// the tables of the card's script module.
Passcode OriginalNameOf(const PrintedData& printed) {
  return printed.alias ? printed.alias : printed.code;
}

// A code that the database does not know stands for itself.
Passcode OriginalNameOf(Passcode code) {
  const PrintedData* printed = game().database.Find(code);
  return printed ? OriginalNameOf(*printed) : code;
}

template <class T>
bool Shares(const std::vector<T>& held, AnyOf<T> wanted) {
  return std::any_of(held.begin(), held.end(), [&](T one) { return wanted.Has(one); });
}

bool AnyBelongsTo(const Archetypes& held, AnyOf<Archetype> wanted) {
  for (Archetype one : held) {
    // BelongsTo takes the held archetype first and the asked one second. An empty list on either
    // side gives false.
    for (Archetype other : wanted) {
      if (BelongsTo(one, other)) return true;
    }
  }
  return false;
}

// The card's names, or an empty list when it has just the printed one.
Names ChangedNames(Card card, const AsMaterial* as) {
  // An assumed name overrules every effect, additions included.
  if (auto assumed = Assumed(card, ASSUME_CODE)) return {assumed->As<Passcode>()};
  if (!AnyExists({EFFECT_CHANGE_CODE, EFFECT_ADD_CODE})) return {};
  // A name effect may ask for this card's name while that name is being worked out. It then gets
  // the name reached so far, which keeps the question from calling itself without end.
  if (auto pending = Derivation::Pending(card, Property::Name)) {
    return {static_cast<Passcode>(*pending)};
  }
  if (!AnyMayApply(card, {EFFECT_CHANGE_CODE, EFFECT_ADD_CODE})) return {};
  Derivation derivation(card, Property::Name, OriginalNameOf(card->printed));
  Names names;
  for (Effect effect : IdentityChangesTo(card, {EFFECT_CHANGE_CODE, EFFECT_ADD_CODE}, as)) {
    Passcode name = OriginalNameOf(ValueOf(effect, card).As<Passcode>());
    // A change discards all names before it, while an addition joins them. With printed name 10,
    // the effects add 20, change to 30, add 40 give {10, 20}, then {30}, then {30, 40}. Only a
    // change moves so_far, so a nested question sees the main name and not the additions.
    if (effect->code == EFFECT_CHANGE_CODE) {
      names = {name};
      derivation.so_far = name;
    } else {
      // The printed name goes in first, which keeps it the one that GetCode returns.
      if (names.empty()) names = {OriginalNameOf(card->printed)};
      if (!Shares<Passcode>(names, name)) names.push_back(name);
    }
  }
  return names;
}

Names NamesOf(Card card, const AsMaterial* as) {
  Names names = ChangedNames(card, as);
  if (names.empty()) names = {OriginalNameOf(card->printed)};
  return names;
}

bool HasName(Card card, AnyOf<Passcode> wanted, const AsMaterial* as) {
  Names names = ChangedNames(card, as);
  // An empty list means the printed name holds, so the common case compares one code and builds no
  // list.
  return names.empty() ? wanted.Has(OriginalNameOf(card->printed)) : Shares(names, wanted);
}

// The card's archetypes, which follow its names; none given when they are just the printed ones.
std::optional<Archetypes> ChangedArchetypes(Card card, const AsMaterial* as) {
  Names names = ChangedNames(card, as);
  Effects additions;
  std::optional<Derivation> derivation;
  // If this card's archetypes are already being worked out, the additions are left out, so an
  // effect that asks about archetypes cannot start the same work again.
  if (AnyExists({EFFECT_ADD_SETCODE}) && !Derivation::Pending(card, Property::Archetypes) &&
      AnyMayApply(card, {EFFECT_ADD_SETCODE})) {
    // Held in an optional outside the block, so that it still guards the ValueOf calls at the end
    // of the function.
    derivation.emplace(card, Property::Archetypes, 0);
    additions = IdentityChangesTo(card, {EFFECT_ADD_SETCODE}, as);
  }
  if (names.empty() && additions.empty()) return std::nullopt;

  // Once names have changed, the printed archetypes count only if the printed name is still among
  // them. A change to another name drops them; an added name keeps them and brings its own.
  Archetypes archetypes = names.empty() ? card->printed.setcodes : Archetypes();
  for (Passcode name : names) {
    // The printed name is answered from the card's own data; other names need the database, and
    // one it does not know brings no archetypes.
    const PrintedData* printed =
        name == OriginalNameOf(card->printed) ? &card->printed : game().database.Find(name);
    if (!printed) continue;
    archetypes.insert(archetypes.end(), printed->setcodes.begin(), printed->setcodes.end());
  }
  for (Effect effect : additions) archetypes.push_back(ValueOf(effect, card).As<Archetype>());
  return archetypes;
}

bool HasArchetype(Card card, AnyOf<Archetype> wanted, const AsMaterial* as) {
  std::optional<Archetypes> changed = ChangedArchetypes(card, as);
  return AnyBelongsTo(changed ? *changed : card->printed.setcodes, wanted);
}

// "This card is always treated as ...".
bool IsPermanent(Effect effect, EffectCode addition) {
  // Recognised by its form: an uncopyable effect on the card itself, with no reset, condition or
  // operation that could make it come and go.
  return effect->code == addition && (effect->type & EFFECT_TYPE_SINGLE) &&
         (effect->flags & EFFECT_FLAG_UNCOPYABLE) && !(effect->flags & EFFECT_FLAG_SINGLE_RANGE) &&
         effect->reset == RESET_NONE && !effect->condition && !effect->operation;
}

}  // namespace

// ---- Names

CardType Duel::GetCardTypeFromCode(Passcode code) {
  if (const PrintedData* printed = game().database.Find(code)) return printed->type;
  // Codes that the database lacks may still belong to a card in this duel. TYPE_NONE means that
  // neither knows the code.
  for (const CardState& card : game().cards) {
    if (card.printed.code == code) return card.printed.type;
  }
  return TYPE_NONE;
}

Passcode Card::GetCode() const {
  Names names = ChangedNames(*this, nullptr);
  // The front is the latest changed name, or the printed one when names were only added.
  return names.empty() ? GetOriginalCodeRule() : names.front();
}

Names Card::GetCodes() const { return NamesOf(*this, nullptr); }
Names Card::GetCodes(const AsMaterial& as) const { return NamesOf(*this, &as); }
Passcode Card::GetOriginalCode() const { return (*this)->printed.code; }
Passcode Card::GetOriginalCodeRule() const { return OriginalNameOf((*this)->printed); }

Names Card::GetOriginalCodesRule() const {
  Names names = {GetOriginalCodeRule()};
  if (!AnyExists({EFFECT_ADD_CODE})) return names;
  for (Effect effect : Effects((*this)->effects)) {
    // Temporary additions are passed over, so the result does not depend on what other effects
    // have done to the card.
    if (IsPermanent(effect, EFFECT_ADD_CODE))
      names.push_back(ValueOf(effect, *this).As<Passcode>());
  }
  return names;
}

bool Card::IsCode(AnyOf<Passcode> codes) const { return HasName(*this, codes, nullptr); }

bool Card::IsSummonCode(AnyOf<Passcode> codes, const AsMaterial& as) const {
  return HasName(*this, codes, &as);
}

bool Card::IsOriginalCode(AnyOf<Passcode> codes) const { return codes.Has(GetOriginalCode()); }

bool Card::IsOriginalCodeRule(AnyOf<Passcode> codes) const {
  // The printed name settles most questions without building the list.
  if (codes.Has(GetOriginalCodeRule())) return true;
  return AnyExists({EFFECT_ADD_CODE}) && Shares(GetOriginalCodesRule(), codes);
}

bool Card::IsPreviousCodeOnField(AnyOf<Passcode> codes) const {
  const CardSnapshot& was = (*this)->previous_on_field;
  // A zero means that no such name was recorded, so it must not match even if zero is among the
  // asked codes.
  return (was.code && codes.Has(was.code)) || (was.code2 && codes.Has(was.code2));
}

// ---- Archetypes

Archetypes Card::GetSetCard() const {
  return ChangedArchetypes(*this, nullptr).value_or((*this)->printed.setcodes);
}

bool Card::IsSetCard(AnyOf<Archetype> archetypes) const {
  return HasArchetype(*this, archetypes, nullptr);
}

bool Card::IsSetCard(AnyOf<Archetype> archetypes, const AsMaterial& as) const {
  return HasArchetype(*this, archetypes, &as);
}

bool Card::IsOriginalSetCard(AnyOf<Archetype> archetypes) const {
  if (AnyBelongsTo((*this)->printed.setcodes, archetypes)) return true;
  // Without any EFFECT_ADD_SETCODE in the duel the printed archetypes are the whole answer.
  if (!AnyExists({EFFECT_ADD_SETCODE})) return false;
  Archetypes added;
  for (Effect effect : Effects((*this)->effects)) {
    if (IsPermanent(effect, EFFECT_ADD_SETCODE)) {
      added.push_back(ValueOf(effect, *this).As<Archetype>());
    }
  }
  return AnyBelongsTo(added, archetypes);
}

bool Card::IsPreviousSetCard(AnyOf<Archetype> archetypes) const {
  // The snapshot describes a stay on the field. For a card that came from elsewhere the original
  // archetypes answer instead.
  if (!IsPreviousLocation(LOCATION_ONFIELD)) return IsOriginalSetCard(archetypes);
  return AnyBelongsTo((*this)->previous_on_field.setcodes, archetypes);
}

// ---- What its text lists

Module& Card::GetMetatable() const { return *(*this)->module; }

bool Card::ListsCode(AnyOf<Passcode> codes) const {
  return Shares(GetMetatable().listed_names, codes);
}

bool Card::ListsCodeAsMaterial(AnyOf<Passcode> codes) const {
  return Shares(GetMetatable().material, codes);
}

bool Card::ListsCodeWithArchetype(AnyOf<Archetype> archetypes) const {
  // Judges each listed name by its printed archetypes in the database, whatever effects do to
  // cards in play. Unknown names are skipped.
  for (Passcode code : GetMetatable().listed_names) {
    const PrintedData* printed = game().database.Find(code);
    if (printed && AnyBelongsTo(printed->setcodes, archetypes)) return true;
  }
  return false;
}

bool Card::ListsArchetype(AnyOf<Archetype> archetypes) const {
  return AnyBelongsTo(GetMetatable().listed_series, archetypes);
}

bool Card::ListsArchetypeAsMaterial(AnyOf<Archetype> archetypes) const {
  return AnyBelongsTo(GetMetatable().material_setcode, archetypes);
}

bool Card::ListsCardType(CardType type) const {
  const std::vector<CardType>& listed = GetMetatable().listed_card_types;
  // One shared bit is enough, so asking for Spell or Trap finds a card that lists either.
  return std::any_of(listed.begin(), listed.end(), [type](CardType one) { return one & type; });
}

bool Card::ListsCounter(CounterKind kind) const {
  // CounterKind is spelled out because a single kind has to convert to AnyOf, which the compiler
  // cannot deduce.
  return Shares<CounterKind>(GetMetatable().counter_list, kind);
}

bool Card::PlacesCounter(CounterKind kind) const {
  // Reads a list of its own, so a card can list a counter without counting as one that places it.
  return Shares<CounterKind>(GetMetatable().counter_place_list, kind);
}
