// 1 Tuner + 1 or more non-Tuner monsters
// All monsters your opponent controls become Dragons. Once per turn, while you control no face-up
// BUSTER_BLADER monster: you can Special Summon CARD_BUSTER_BLADER from your Graveyard. Once per
// turn, during your opponent's turn: you can target 1 face-up BUSTER_BLADER monster you control;
// equip it with 1 DESTRUCTION_SWORD monster from your Graveyard.
#include "card_script.h"

namespace c11790356 {

// Registers a continuous Type change and two once-per-turn effects, all working from the Monster
// Zone. The Ignition effect is gated by spcon and summons a card matching spfilter. The Quick
// effect runs from eqcon to eqtg, which targets the monster, and then to eqop, which picks the
// equip card. eqop stores the target as a label object, and eqlimit reads it back.
constexpr Passcode id = 11790356;

static bool spcon(const Call& call) {
  // One face-up match on the controller's side is enough to block the summon; face-down monsters
  // don't count.
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsSetCard(SET_BUSTER_BLADER);
      })));
}

static bool spfilter(Card c) { return c.IsCode(CARD_BUSTER_BLADER); }

static bool cfilter(Card c) { return c.IsFaceup() && c.IsSetCard(SET_BUSTER_BLADER); }

static bool filter2(Card c) {
  return c.IsMonster() && c.IsSetCard(SET_DESTRUCTION_SWORD) && !c.IsForbidden();
}

static bool eqcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool eqtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(cfilter);
  // When chkc is set, the question is whether that one card is a legal target, so nothing is
  // selected.
  if (call.chkc) return monsters.Matches(call.chkc);
  // The equip card is only checked for existence here; it isn't targeted, and eqop chooses it on
  // resolution.
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingTarget(monsters) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(filter2));
  }
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static bool eqlimit(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  // The zones may have filled up since activation, so room is counted again.
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card sword = step::SelectOne(call.tp, HINTMSG_EQUIP, Own(call.tp, LOCATION_GRAVE).Where(filter2));
  if (!sword || !Duel::Equip(call.tp, sword, tc)) return;
  // The limit is created with this monster as its source but registered on the sword, tying the
  // sword to tc.
  Effect limit = SingleEffect(call.Handler(), EFFECT_EQUIP_LIMIT)
                     .SetReset(RESET_EVENT | RESETS_STANDARD)
                     .SetLabelObject(tc)
                     .SetValue(eqlimit);
  sword.RegisterEffect(limit);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  // The first range is the controller's side and the second the opponent's, so only opposing
  // monsters change.
  FieldEffect(c, LOCATION_MZONE, EFFECT_CHANGE_RACE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(RACE_DRAGON)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter)))
      .SetCountLimit(1)
      .SetCondition(spcon)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_BUSTER_BLADER},
          .listed_series = {SET_BUSTER_BLADER, SET_DESTRUCTION_SWORD}};
}

}  // namespace c11790356
