// Add 1 Veda monster from your Deck to your hand. If a face-up Tuner monster you control is
// destroyed by battle or card effect while CARD_VISAS_STARFROST is on the field: you can banish
// this card from your Graveyard, then target 1 of those monsters; add it to your hand. You can use
// this effect of this card's name only once per turn.
#include "card_script.h"

namespace c17462320 {

constexpr Passcode id = 17462320;

static bool veda_monster(Card c) { return c.IsMonster() && c.IsSetCard(SET_VEDA); }

static bool visas_on_field() {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(aux::FaceupFilter([](Card c) {
    return c.IsCode(CARD_VISAS_STARFROST);
  })));
}

// How the Tuners left the field is kept as they are destroyed: one that has moved on since is not
// asked again.
static bool destroyed_tuner(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(tp) && !c.IsType(TYPE_TOKEN) &&
         (c.GetPreviousTypeOnField() & TYPE_TUNER) != TYPE_NONE;
}

static bool thcon(const Call& call) {
  return step::KeepEventCards(call, [tp = call.tp](Card c) { return destroyed_tuner(c, tp); });
}

static bool thtg(const Call& call) {
  Group kept = step::KeptEventCards(call, call.eg);
  auto eligible = [e = call.e](Card c) { return c.IsAbleToHand() && c.IsCanBeEffectTarget(e); };
  if (call.chkc) return kept.IsContains(call.chkc) && eligible(call.chkc);
  if (call.IsProbe()) {
    return kept.IsExists(eligible) && !call.eg.IsContains(call.Handler()) && visas_on_field();
  }
  Group target = step::Select(call.tp, HINTMSG_ATOHAND, kept.Filter(eligible));
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, veda_monster), action::Chosen::kForNoPlayer))
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET,
                   EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation([](const Call& call) {
        Card tc = step::RelatedTarget(call);
        if (tc) step::AddToHand(call.tp, tc);
      })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_VISAS_STARFROST},
          .listed_series = {SET_VEDA}};
}

}  // namespace c17462320
