// Charmer monsters you control cannot be destroyed by battle. A Familiar-Possessed monster you
// control gains 800 ATK while it battles an opponent's monster it attacks. Once per turn by name,
// when a monster you control is destroyed by battle or card effect: you can Special Summon 1
// Spellcaster monster with 1500 DEF from your Deck, of an Attribute other than that monster's, in
// Attack Position or face-down Defense Position.
#include "families/charmer.h"

namespace c25704359 {

constexpr Passcode id = 25704359;
constexpr Position kPositions = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE;

// Back on the field after it left, the monster is a new card and no attacker, though the battle
// still names it.
static bool attacking_possessed(Effect, Card c) {
  return charmer::IsPossessed(c) && step::BattlingAttacker() == c;
}

// The monster attacked counts while it is still in the battle: back as a new card, it is battled
// no more.
static bool in_damage_calculation(Effect) {
  return Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL && step::BattlingDefender();
}

static bool counts(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.GetOriginalAttribute() != ATTRIBUTE_NONE &&
         c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp);
}

// The monsters that counted when the condition saw their destruction: once they move on from the
// Graveyard they no longer show where they were. A card seen again in a destruction where it does
// not count is dropped.
static Group counted(const Call& call) {
  if (!call.e.HasLabelObject()) call.e.SetLabelObject(Group());
  return call.e.GetLabelObject<Group>();
}

static bool spcon(const Call& call) {
  if (!call.eg.IsExists([tp = call.tp](Card c) { return counts(c, tp); })) return false;
  Group kept = counted(call);
  for (Card c : call.eg) {
    if (counts(c, call.tp)) {
      kept.AddCard(c);
    } else {
      kept.RemoveCard(c);
    }
  }
  return true;
}

// The printed Attributes of the monsters of this trigger's own destruction that counted as the
// condition saw them, which is asked at every destruction before any trigger reads this: a later
// destruction that the trap answers too adds nothing, and one that has moved on since is not asked
// again where it was.
static Attribute destroyed_attributes(const Call& call) {
  Group kept = counted(call);
  Attribute destroyed = ATTRIBUTE_NONE;
  for (Card c : call.eg) {
    if (kept.IsContains(c)) destroyed |= c.GetOriginalAttribute();
  }
  return destroyed;
}

static Query summonable(const Call& call, Attribute wanted) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK).Where([e, tp, wanted](Card c) {
    return c.IsRace(RACE_SPELLCASTER) && c.IsDefense(1500) && c.IsAttribute(wanted) &&
           c.IsCanBeSpecialSummoned(e, tp, {.position = kPositions});
  });
}

static Attribute wanted_attributes(const Call& call) {
  Attribute destroyed = destroyed_attributes(call);
  bool single = std::popcount(static_cast<std::uint32_t>(destroyed)) == 1;
  return single ? ~destroyed : ATTRIBUTE_ALL;
}

// The wanted set goes into the label as the trigger is activated: the probe of another waiting
// trigger writes nothing that this one reads.
static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(summonable(call, wanted_attributes(call)));
  }
  call.e.SetLabel(wanted_attributes(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp)) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, call.e.GetLabel<Attribute>()));
  if (!monster) return;
  if (Duel::SpecialSummon(monster, call.tp, {.position = kPositions}) > 0 && monster.IsFacedown()) {
    Duel::ConfirmCards(call.Opponent(), monster);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition([](const Call&) { return aux::StatChangeDamageStepCondition(); })
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return charmer::IsCharmer(m); })
      .SetValue(1)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(in_damage_calculation)
      .SetTarget(attacking_possessed)
      .SetValue(800)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_FAMILIAR_POSSESSED, SET_CHARMER}};
}

}  // namespace c25704359
