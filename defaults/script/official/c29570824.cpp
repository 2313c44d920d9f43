// Enneacraft Pendulum monster. In the Pendulum Zone it gains a counter from every flip, and once
// per turn by name, for 900 Life Points, shows the opponent 3 Enneacraft cards of the Deck, of
// which one picked at random is added to the hand. From the hand it Sets a monster. Face-down, it
// flips itself to search an Enneacraft card when the opponent activates an effect that Special
// Summons; when flipped face-up, it negates an opponent's Effect Monster until the end of the turn.
#include "families/enneacraft.h"

namespace c29570824 {

constexpr Passcode id = 29570824;

static bool hidden(Card c) {
  return enneacraft::IsEnneacraft(c) && c.IsAbleToHand() && !c.IsPublic();
}

static bool revealtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_DECK).Where(hidden)) >= 3;
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void revealop(const Call& call) {
  Group shown =
      step::Select(call.tp, HINTMSG_CONFIRM, Own(call.tp, LOCATION_DECK).Where(hidden), 3, 3);
  if (shown.size() < 3) return;
  Duel::ConfirmCards(call.Opponent(), shown);
  Group picked = shown.RandomSelect(call.Opponent(), 1);
  Duel::ShuffleDeck(call.tp);
  Duel::DisableShuffleCheck();
  Duel::SendtoHand(picked, REASON_EFFECT);
}

static bool searchcon(const Call& call) {
  return call.Handler().IsFacedown() && call.rp == call.Opponent() &&
         call.re.IsHasCategory(CATEGORY_SPECIAL_SUMMON);
}

static bool negatable(Card c) { return c.IsType(TYPE_EFFECT) && c.IsNegatableMonster(); }

static void negop(const Call& call) {
  Card monster =
      step::SelectOne(call.tp, HINTMSG_NEGATE, Opposing(call.tp, LOCATION_MZONE).Where(negatable));
  if (!monster) return;
  Duel::HintSelection(monster);
  monster.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_EC, LOCATION_PZONE);
  Pendulum::AddProcedure(c);

  enneacraft::AddFlipCounter(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(Cost::PayLP(900))
      .SetTarget(revealtg)
      .SetOperation(revealop)
      .Register();

  enneacraft::AddHandSet(c, id);
  enneacraft::CountFacedownSummons(id);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(searchcon)
      .SetCost(enneacraft::FlipSelf())
      .Does(action::Search(Yours(LOCATION_DECK, enneacraft::IsEnneacraft),
                           action::Chosen::kForNoPlayer))
      .Register();

  ForcedTrigger(c, EVENT_FLIP)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_DISABLE)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ENNEACRAFT},
          .counter_place_list = {COUNTER_EC}};
}

}  // namespace c29570824
