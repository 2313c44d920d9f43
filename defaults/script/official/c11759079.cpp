// If a face-up Dual Avatar monster you control, other than this card's name, is destroyed by
// battle or card effect during your opponent's turn: you can Special Summon this card from your
// hand, then you can destroy 1 Dual Avatar monster you control and Special Summon 1 Dual Avatar
// Fusion Monster from your Extra Deck (once per turn by name). If this card is Normal or Special
// Summoned: you can add 1 Dual Avatar Trap from your Deck to your hand (once per turn by name).
#include "card_script.h"
#include "families/dual_avatar.h"

namespace c11759079 {

constexpr Passcode id = 11759079;

static bool spcon(const Call& call) {
  if (!Duel::IsTurnPlayer(call.Opponent())) return false;
  return call.eg.IsExists([tp = call.tp](Card c) {
    return dual_avatar::IsDualAvatar(c) && c.IsMonster() && !c.IsCode(id) &&
           c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousControler(tp) &&
           c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEUP);
  });
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Group destroyable =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([e = call.e](Card c) {
        return dual_avatar::IsFaceupDualAvatar(c) && c.IsDestructable(e);
      }));
  Query fusions =
      Own(call.tp, LOCATION_EXTRA)
          .Where([](Card c) { return dual_avatar::IsDualAvatar(c) && c.IsType(TYPE_FUSION); })
          .Where(step::Summonable(call));
  if (destroyable.empty() || !Duel::IsExistingMatchingCard(fusions)) return;
  if (!step::AskFollowUp(call.tp, aux::Stringid(id, 1))) return;
  Card destroyed = step::SelectOne(call.tp, HINTMSG_DESTROY, destroyable);
  Duel::HintSelection(destroyed);
  if (Duel::Destroy(destroyed, REASON_EFFECT) == 0) return;
  Card fusion = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fusions);
  if (fusion) Duel::SpecialSummon(fusion, call.tp);
}

static bool thfilter(Card c) { return dual_avatar::IsDualAvatar(c) && c.IsTrap(); }

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DUAL_AVATAR}};
}

}  // namespace c11759079
