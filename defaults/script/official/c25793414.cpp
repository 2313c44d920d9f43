// The named Synchro monster + 1 Windwitch monster. Once per turn: you can target 1 monster in
// either Graveyard; until the end of this turn, this card's name becomes that monster's original
// name, and it gains that monster's effects. If this card is destroyed by your opponent and sent to
// the Graveyard: you can target the named Synchro monster and 1 Level 4 or lower Windwitch monster
// in your Graveyard; Special Summon them. You can only use this effect of this card's name once per
// turn.
#include "families/windwitch.h"

namespace c25793414 {

constexpr Passcode id = 25793414;
constexpr Passcode kSynchro = 14577226;

static bool copytg(const Call& call) {
  Query monsters = Both(LOCATION_GRAVE).Where(&Card::IsMonster);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static void copyop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  Card c = step::FaceupSelf(call);
  if (!tc || !c) return;
  Passcode code = tc.GetOriginalCodeRule();
  step::Give(c, c, EFFECT_CHANGE_CODE, code, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  c.CopyEffect(code, RESETS_STANDARD_PHASE_END, 1);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.GetReasonPlayer() == call.Opponent();
}

static Query synchros(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return c.IsCode(kSynchro); })
      .Where(step::Summonable(call));
}

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return windwitch::IsMonster(c) && c.IsLevelBelow(4); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return step::HasRoom(call.tp, 2) && !step::IsOneAtATime(call.tp) &&
           Duel::IsExistingTarget(synchros(call)) && Duel::IsExistingTarget(partners(call));
  }
  Group first = step::Target(call.tp, HINTMSG_SPSUMMON, synchros(call));
  Group second = step::Target(call.tp, HINTMSG_SPSUMMON, partners(call).Except(first));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(first + second));
  return true;
}

static void spop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < targets.size()) return;
  if (targets.size() == 2 && step::IsOneAtATime(call.tp)) return;
  Duel::SpecialSummon(targets, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kSynchro, material::OfArchetype(SET_WINDWITCH)});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(copytg)
      .SetOperation(copyop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSynchro},
          .listed_series = {SET_WINDWITCH},
          .material_setcode = {SET_WINDWITCH},
          .miracle_synchro_fusion = true};
}

}  // namespace c25793414
