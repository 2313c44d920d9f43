// During your opponent's turn, this card's Level is increased by 4. If this card is Normal or
// Special Summoned: you can Set 1 "Metalmorph" Trap directly from your Deck, then, if
// CARD_MAX_METALMORPH is in your Graveyard, you can draw 1 card. You can use this effect of this
// card's name only once per turn. Once per turn: you can declare 1 Monster Type; this card becomes
// that Type until the end of your opponent's next turn.
#include "card_script.h"

namespace c29157292 {

constexpr Passcode id = 29157292;

static Query traps(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_METALMORPH) && c.IsTrap() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(traps(call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void setop(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, traps(call.tp));
  if (!trap || Duel::SSet(call.tp, trap) == 0) return;
  if (!Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
        return c.IsCode(CARD_MAX_METALMORPH);
      })) ||
      !Duel::IsPlayerCanDraw(call.tp, 1)) {
    return;
  }
  Duel::ShuffleDeck(call.tp);
  if (step::AskFollowUp(call.tp, aux::Stringid(id, 2))) Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static bool racetg(const Call& call) {
  if (call.IsProbe()) return true;
  call.e.SetLabel(call.Handler().AnnounceAnotherRace(call.tp));
  return true;
}

static void raceop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_CHANGE_RACE, call.e.GetLabel<Race>(),
             RESETS_STANDARD_DISABLE_PHASE_END | RESET_OPPO_TURN);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_LEVEL)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(
          [](Effect e) { return Duel::IsTurnPlayer(e.GetHandler().GetControler().Opponent()); })
      .SetValue(4)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(settg)
      .SetOperation(setop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetTarget(racetg)
      .SetOperation(raceop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MAX_METALMORPH},
          .listed_series = {SET_METALMORPH}};
}

}  // namespace c29157292
