// You can Tribute Summon or Set this card with 1 Tribute. If Normal or Special Summoned: target 1
// Beast, Beast-Warrior or Winged Beast in your Graveyard; add it to the hand, and this card loses
// 700 ATK. Normal Summoned, it is unaffected by the activated effects of Special Summoned monsters.
// Once per turn, in your End Phase: it gains 700 ATK.
#include "card_script.h"

namespace c13836592 {

constexpr Passcode id = 13836592;

static bool thfilter(Card c) { return c.IsRace(RACES_BEAST_BWARRIOR_WINGB) && c.IsAbleToHand(); }

static bool thtg(const Call& call) {
  Query beasts = Own(call.tp, LOCATION_GRAVE).Where(thfilter);
  if (call.IsProbe()) return step::CanTarget(call, beasts);
  step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, beasts);
  return step::Declare(call, CATEGORY_ATKCHANGE,
                       {.cards = call.Handler(), .count = 1, .player = call.tp, .param = -700});
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !Duel::SendtoHand(tc, REASON_EFFECT) || !tc.IsLocation(LOCATION_HAND)) return;
  Duel::ConfirmCards(call.Opponent(), tc);
  if (Card c = step::FaceupSelf(call)) c.UpdateAttack(-700);
}

static bool imnval(Effect, Effect applying) {
  return applying.IsMonsterEffect() && applying.IsActivated() &&
         applying.GetHandler().IsSpecialSummoned();
}

static void atkop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) c.UpdateAttack(700);
}

static void initial_effect(Card c) {
  TributeProcedure one = {.min = 1, .description = aux::Stringid(id, 0)};
  aux::AddNormalSummonProcedure(c, one);
  aux::AddNormalSetProcedure(c, one);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsNormalSummoned(); })
      .SetValue(imnval)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13836592
