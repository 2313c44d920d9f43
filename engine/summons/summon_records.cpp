// How a card was summoned, and the limits that it puts on its own summons.
#include "game.h"

using namespace engine;

namespace {

// The rule is a bare effect with no value, condition or operation: its presence on the card is
// what the functions below test for. With RESET_NONE no reset is set on it.
void RegisterRule(Card card, EffectCode code, ResetFlags reset = RESET_NONE) {
  Effect rule = Effect::CreateEffect(card)
                    .SetType(EFFECT_TYPE_SINGLE)
                    .SetCode(code)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE);
  if (reset) rule.SetReset(reset);
  card.RegisterEffect(rule, /*forced=*/true);
}

}  // namespace

SummonType Card::GetSummonType() const {
  NotePastRead(*this, Past::kSummonType);
  return (*this)->summon_type;
}
Location Card::GetSummonLocation() const {
  NotePastRead(*this, Past::kSummonPlace);
  // The finer zone bits are dropped from the answer here, while IsSummonLocation tests the record
  // with them still in it.
  return (*this)->summon_location & ~(LOCATION_FZONE | LOCATION_PZONE | LOCATION_STZONE);
}
Player Card::GetSummonPlayer() const {
  NotePastRead(*this, Past::kSummonPlayer);
  return (*this)->summon_player;
}

// All bits of the type must be there, whereas IsSummonLocation is content with one shared bit.
bool Card::IsSummonType(SummonType type) const { return (GetSummonType() & type) == type; }
bool Card::IsSummonLocation(Location location) const {
  NotePastRead(*this, Past::kSummonPlace);
  return (*this)->summon_location & location;
}
bool Card::IsSummonPlayer(Player player) const { return GetSummonPlayer() == player; }

bool Card::IsNormalSummoned() const { return IsSummonType(SUMMON_TYPE_NORMAL); }
bool Card::IsTributeSummoned() const { return IsSummonType(SUMMON_TYPE_TRIBUTE); }
// Plan adds the Special bits to the type it is given, so a Fusion Summon made through it answers
// true here as well.
bool Card::IsSpecialSummoned() const { return IsSummonType(SUMMON_TYPE_SPECIAL); }
bool Card::IsRitualSummoned() const { return IsSummonType(SUMMON_TYPE_RITUAL); }
bool Card::IsFusionSummoned() const { return IsSummonType(SUMMON_TYPE_FUSION); }
bool Card::IsSynchroSummoned() const { return IsSummonType(SUMMON_TYPE_SYNCHRO); }
bool Card::IsXyzSummoned() const { return IsSummonType(SUMMON_TYPE_XYZ); }
bool Card::IsPendulumSummoned() const { return IsSummonType(SUMMON_TYPE_PENDULUM); }
bool Card::IsLinkSummoned() const { return IsSummonType(SUMMON_TYPE_LINK); }

Group Card::GetMaterial() const {
  NotePastRead(*this, Past::kMaterials);
  return Group((*this)->materials);
}
int Card::GetMaterialCount() const {
  NotePastRead(*this, Past::kMaterials);
  return static_cast<int>((*this)->materials.size());
}

// Materials named while the monster is off the Monster Zones are marked unused, which makes
// RecordSummon keep them when it arrives. Named on a monster already there, they describe the
// present summon, and the next one clears them.
void Card::SetMaterial(Group materials) const {
  game().NoteChange();
  NoteWriteTo(*this);
  (*this)->materials = materials.cards();
  (*this)->materials_unused = (*this)->place.location != LOCATION_MZONE;
  for (Card material : materials) {
    NoteWriteTo(material);
    material->cause.card = *this;
  }
  for (Effect check : EffectsOn(*this, EFFECT_MATERIAL_CHECK)) {
    // The answer is dropped; the value is run for what it does. The list is already in place, so
    // it can read the new materials.
    ValueOf(check, *this);
    if (!check->operation) continue;
    // Unlike the value, the operation may ask a player.
    const Argument arguments[] = {check, *this};
    Invoke(Purpose::Perform, {check, check.GetHandlerPlayer()}, check->operation, arguments);
  }
}

// The status lifts the revive limit in IsHeldByReviveLimit, until NegateSummon takes it away.
void Card::CompleteProcedure() const {
  game().NoteChange();
  NoteWriteTo(*this);
  (*this)->status |= STATUS_PROC_COMPLETE;
}

bool Card::IsGeminiStatus() const {
  return static_cast<bool>(FirstEffectOn(*this, EFFECT_GEMINI_STATUS));
}

void Card::EnableGeminiStatus() const {
  if (!IsGeminiStatus()) RegisterRule(*this, EFFECT_GEMINI_STATUS, RESET_EVENT | RESETS_STANDARD);
}

void Card::EnableUnsummonable() const {
  // Nothing is registered while a copy_id is set, and the two limits below follow the same test.
  if (!game().initialising.copy_id) RegisterRule(*this, EFFECT_UNSUMMONABLE_CARD);
}

void Card::EnableReviveLimit() const {
  EnableUnsummonable();
  if (!game().initialising.copy_id) RegisterRule(*this, EFFECT_REVIVE_LIMIT);
}

// The code, not the card, goes into the player's summoned_once list, so cards given the same code
// share one summon a turn. Zero means no limit.
void Card::SetSPSummonOnce(Passcode code) const {
  game().NoteChange();
  NoteWriteTo(*this);
  if (!game().initialising.copy_id) (*this)->special_summon_once = code;
}

// Reads the printed type, so a type changed by an effect makes no difference here.
bool Card::IsSummonableCard() const {
  constexpr CardType kNever = TYPE_EXTRA | TYPE_RITUAL | TYPE_TOKEN | TYPE_SPSUMMON;
  CardType type = (*this)->printed.type;
  return (type & TYPE_MONSTER) && !(type & kNever) &&
         !FirstEffectOn(*this, EFFECT_UNSUMMONABLE_CARD);
}
