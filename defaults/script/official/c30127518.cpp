// When your opponent Special Summons 2 or more monsters at the same time: send them to the
// Graveyard, and every card with their names from your opponent's Deck and hand.
#include "card_script.h"

namespace c30127518 {

constexpr Passcode id = 30127518;

// Each monster's summoner is kept as the summon ends, since both players may summon at once and one
// that has moved on since no longer tells: those summoned face-up by the opponent count as the
// summon left them, and only those still there as it left them are taken.
static bool summoned_by_opponent(Card c, Player tp) { return c.GetSummonPlayer() == tp.Opponent(); }

// Its face is what an effect may change while a monster stays where the summon left it: those that
// have not moved since are asked as the Trap is offered and as it targets, and those that have
// moved on count as the summon left them.
static bool face_up(Card c, Player) { return c.IsFaceup(); }

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CountEventCardsAsOffered(call) >= 2;
  Group monsters = step::EventCardsAsOffered(call, call.eg);
  Duel::SetTargetCard(monsters);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(monsters));
  return true;
}

static void activate(const Call& call) {
  Effect e = call.e;
  Group monsters =
      step::KeptEventCards(call, Duel::GetChainInfo(0).target_cards).Filter([e](Card c) {
        return c.IsRelateToEffect(e) && c.IsFaceup();
      });
  Duel::SendtoGrave(monsters, REASON_EFFECT);
  Group gathered;
  Group sent_group = Duel::GetOperatedGroup();
  for (Card sent : sent_group) {
    if (!sent.IsLocation(LOCATION_GRAVE)) continue;
    Passcode code = sent.GetCode();
    gathered.Merge(Duel::GetMatchingGroup(
        Own(call.Opponent(), LOCATION_DECK | LOCATION_HAND).Where([code](Card c) {
          return c.IsCode(code);
        })));
  }
  Duel::BreakEffect();
  Duel::SendtoGrave(gathered, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect sweep = Activation(c, EVENT_SPSUMMON_SUCCESS)
                     .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DECKDES)
                     .SetTarget(target)
                     .SetOperation(activate)
                     .Register();
  step::KeepEventCardsFor(sweep, summoned_by_opponent, face_up);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30127518
