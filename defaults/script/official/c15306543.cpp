// Once per turn: Ritual Summon 1 WIND monster from your Deck by Tributing Spirit monsters or
// TOKEN_SHINOBIRD you control. Twice per turn, if a face-up WIND monster you control returns to the
// hand: add 1 of your Spirit monsters or Ritual Spells from the Graveyard or banishment to your
// hand, or Set 1 copy of the listed card from your Deck.
#include "card_script.h"

namespace c15306543 {

constexpr Passcode id = 15306543;
constexpr Passcode kRitualSearch = 20417688;

// Kept with the link, since the trigger can be on one chain twice.
struct Choice {
  bool recover = false;
};

static bool is_wind(Card c) { return c.IsAttribute(ATTRIBUTE_WIND); }

static bool matfilter(Card c) {
  return c.IsLocation(LOCATION_MZONE) && (c.IsType(TYPE_SPIRIT) || c.IsCode(TOKEN_SHINOBIRD));
}

static bool condition(const Call& call) {
  return call.eg.IsExists([&](Card c) {
    return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
           c.IsPreviousControler(call.tp) && c.IsPreviousAttributeOnField(ATTRIBUTE_WIND);
  });
}

static Query recoverable(Player tp) {
  return Own(tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && (c.IsType(TYPE_SPIRIT) || c.IsRitualSpell()) && c.IsAbleToHand();
  });
}

static Query settable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kRitualSearch) && c.IsSSetable();
  });
}

static bool target(const Call& call) {
  bool can_recover = Duel::IsExistingMatchingCard(recoverable(call.tp));
  bool can_set = Duel::IsExistingMatchingCard(settable(call.tp));
  if (call.IsProbe()) return can_recover || can_set;
  int option = Duel::SelectEffect(
      call.tp, {{can_recover, aux::Stringid(id, 2)}, {can_set, aux::Stringid(id, 3)}});
  bool recover = option == 1;
  call.e.GetChainData<Choice>().recover = recover;
  call.e.SetCategory(recover ? CATEGORY_TOHAND : CATEGORY_SET);
  return !recover || step::FindOrDeclare(call, CATEGORY_TOHAND, recoverable(call.tp), PLAYER_0);
}

static void operation(const Call& call) {
  if (call.e.GetChainData<Choice>().recover) {
    step::AddToHand(call.tp, step::GraveGuarded(call, recoverable(call.tp)));
  } else if (Card card = step::SelectOne(call.tp, HINTMSG_SET, settable(call.tp))) {
    Duel::SSet(call.tp, card);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(Ritual::Summon({.lvtype = RITPROC_GREATER,
                            .filter = is_wind,
                            .location = LOCATION_DECK,
                            .matfilter = matfilter}))
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(2)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_SHINOBIRD, kRitualSearch},
          .listed_card_types = {TYPE_SPIRIT}};
}

}  // namespace c15306543
