// Once per turn, while in Attack Position: you can Special Summon 1 Level 4 Morphtronic monster
// from your hand; destroy it during the End Phase. While in Defense Position, this card's Level
// becomes 4.
#include "families/morphtronic.h"

namespace c10591919 {

constexpr Passcode id = 10591919;

static bool spcon(Effect e) {
  Card c = e.GetHandler();
  return !c.IsDisabled() && c.IsAttackPos();
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return morphtronic::IsMonster(c) && c.IsLevel(4) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summoned(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

// Destroys the monster in the End Phase while it still bears the mark of this summon; once the
// mark is gone, the rule removes itself.
static bool descon(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  if (monster.GetFlagEffectLabel(id) != call.e.GetLabel()) {
    call.e.Reset();
    return false;
  }
  return true;
}

static void desop(const Call& call) { Duel::Destroy(call.e.GetLabelObject<Card>(), REASON_EFFECT); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  int fid = call.Handler().GetFieldID();
  monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = fid});
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(fid)
      .SetLabelObject(monster)
      .SetCondition(descon)
      .SetOperation(desop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CHANGE_LEVEL)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(morphtronic::InDefensePosition)
      .SetValue(4)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MORPHTRONIC}};
}

}  // namespace c10591919
