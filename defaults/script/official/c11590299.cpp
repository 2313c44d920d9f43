// If Normal Summoned: add a Level 4 or lower FIRE Dragon from the Deck to the hand. Excavate the
// top card of your Deck: a FIRE Dragon goes to the Graveyard, and this card gains 1000 ATK for each
// monster of its name that you control; any other card goes to the bottom. Each once per turn.
#include "card_script.h"

namespace c11590299 {

constexpr Passcode id = 11590299;

static bool is_fire_dragon(Card c) {
  return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACE_DRAGON);
}
static bool thfilter(Card c) { return c.IsLevelBelow(4) && is_fire_dragon(c); }
static bool is_namesake(Card c) { return c.IsFaceup() && c.IsCode(id); }

static bool atktg(const Call& call) {
  return !call.IsProbe() || Duel::IsPlayerCanDiscardDeck(call.tp, 1);
}

static void atkop(const Call& call) {
  if (!Duel::IsPlayerCanDiscardDeck(call.tp, 1)) return;
  Duel::ConfirmDecktop(call.tp, 1);
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  if (!is_fire_dragon(top)) return Duel::MoveToDeckBottom(top);
  Duel::DisableShuffleCheck();
  if (Duel::SendtoGrave(top, REASON_EFFECT | REASON_EXCAVATE) == 0) return;
  int namesakes = Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_MZONE).Where(is_namesake));
  if (Card c = step::FaceupSelf(call)) c.UpdateAttack(namesakes * 1000);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c11590299
