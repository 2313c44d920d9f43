// Your opponent cannot target with card effects the Purrely monsters you control that were Special
// Summoned this turn. If a Purrely Xyz monster you control leaves the field because of your
// opponent: Special Summon 1 Level 1 Purrely monster from your Deck or Graveyard. During the End
// Phase: you can target 1 Purrely Xyz monster on the field; attach 1 Purrely Quick-Play Spell from
// your Deck or Graveyard to it as material. You can only use each of the last two effects of this
// card's name once per turn.
#include "families/purrely.h"

namespace c20212491 {

constexpr Passcode id = 20212491;

static bool shielded(Effect, Card c) {
  return c.IsFaceup() && purrely::Is(c) && c.IsStatus(STATUS_SPSUMMON_TURN);
}

static bool spcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsPreviousPosition(POS_FACEUP) && c.IsType(TYPE_XYZ) &&
           c.IsPreviousSetCard(SET_PURRELY) && c.IsPreviousControler(tp) &&
           c.GetReasonPlayer() == tp.Opponent();
  });
}

static Query level_one(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE)
      .Where([summonable = step::Summonable(call)](Card c) {
        return purrely::Is(c) && c.IsMonster() && c.IsLevel(1) && summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, level_one(call)));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static bool purrely_xyz(Card c) { return c.IsFaceup() && purrely::Is(c) && c.IsType(TYPE_XYZ); }

static Query spells(Player tp) {
  return Own(tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return purrely::Is(c) && c.IsSpell() && c.IsType(TYPE_QUICKPLAY);
  });
}

static bool atttg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(purrely_xyz);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(monsters) && Duel::IsExistingMatchingCard(spells(call.tp));
  }
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return true;
}

static void attop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsType(TYPE_XYZ)) return;
  Card spell =
      step::SelectOne(call.tp, HINTMSG_XMATERIAL, step::GraveGuarded(call, spells(call.tp)));
  if (spell) Duel::Overlay(tc, spell);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(shielded)
      .SetValue(aux::tgoval)
      .Register();

  ForcedTrigger(c, LOCATION_FZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(atttg)
      .SetOperation(attop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PURRELY}};
}

}  // namespace c20212491
