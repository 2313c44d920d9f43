// When you Special Summon 1 monster with 1500 or less ATK, while your opponent controls a face-up
// monster: Special Summon every card with its name from your hand, Deck and Graveyard in Attack
// Position. Then your opponent chooses 1 face-up monster they control, and Special Summons every
// card with its name from their hand, Deck and Graveyard. Send any that cannot be summoned to the
// Graveyard.
#include "card_script.h"

namespace c12247206 {

constexpr Passcode id = 12247206;

static Query copies(Player player, Passcode code) {
  return Own(player, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where([code](Card c) {
    return c.IsCode(code);
  });
}

// The summoned monster is judged as the summon leaves it: one that has gone on since, as the cost
// of its own trigger say, was still a weak monster of the player's on the field, and its copies are
// those of the name that it was summoned with.
static bool on_the_field(Card c, Player) { return c.IsLocation(LOCATION_MZONE); }

// Its controller, face and ATK are what an effect may change while it stays where its summon left
// it: one that has not moved since is asked as the Trap is offered.
static bool weak_and_yours(Card c, Player tp) {
  return c.IsControler(tp) && c.IsFaceup() && c.IsAttackBelow(1500);
}

static bool condition(const Call& call) {
  return call.eg.size() == 1 && step::CountEventCardsAsOffered(call) == 1 &&
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

// The name whose copies come: that which the monster bears as the Trap is offered, the one that the
// resolution reads, while it stays where its summon left it; once it has gone, the one that it was
// summoned with.
static Passcode copied_name(const Call& call, Card tc) {
  return step::KeptEventCards(call, Group(tc)).empty() ? step::KeptEventCode(call, tc)
                                                       : tc.GetCode();
}

static bool target(const Call& call) {
  Card tc = call.eg.GetFirst();
  if (call.IsProbe()) {
    Group own = Duel::GetMatchingGroup(copies(call.tp, copied_name(call, tc)));
    return step::HasRoom(call.tp) && !own.empty() &&
           own.FilterCount(step::Summonable(call)) == own.size();
  }
  // Only a monster that is still where its summon left it is tied to the link.
  for (Card still : step::KeptEventCards(call, call.eg)) still.CreateEffectRelation(call.e);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_NONE, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static int room(Player player) {
  int free = Duel::GetLocationCount(player, LOCATION_MZONE);
  return free > 1 && step::IsOneAtATime(player) ? 1 : free;
}

// Places the copies that there is room for, and adds the others to the leftovers.
static void place(Player player, Group copies, int room, Position position, Group leftovers) {
  if (copies.size() > room) {
    Group chosen = step::Select(player, HINTMSG_SPSUMMON, copies, room);
    leftovers.Merge(copies.Sub(chosen));
    copies = chosen;
  }
  for (Card copy : copies) Duel::SpecialSummonStep(copy, player, {.position = position});
}

static void activate(const Call& call) {
  Player opponent = call.Opponent();
  Card tc = call.eg.GetFirst();
  Group leftovers;
  int own_room = room(call.tp);
  Group own = Duel::GetMatchingGroup(
      copies(call.tp, tc.GetCode()).Where(aux::NecroValleyFilter(step::Summonable(call))));
  if (own_room > 0 && tc.IsFaceup() && tc.IsRelateToEffect(call.e)) {
    place(call.tp, own, own_room, POS_FACEUP_ATTACK, leftovers);
  }

  int their_room = room(opponent);
  Effect e = call.e;
  Filter theirs_summonable = [e, opponent](Card c) {
    return c.IsCanBeSpecialSummoned(e, opponent);
  };
  // The choice asks only for a copy that could be summoned; a guarded Graveyard then keeps it.
  Group chosen = step::Select(
      opponent, HINTMSG_FACEUP,
      Own(opponent, LOCATION_MZONE).Where([opponent, theirs_summonable](Card c) {
        return c.IsFaceup() &&
               Duel::IsExistingMatchingCard(copies(opponent, c.GetCode()).Where(theirs_summonable));
      }));
  if (their_room > 0 && !chosen.empty()) {
    Group theirs = Duel::GetMatchingGroup(copies(opponent, chosen.GetFirst().GetCode())
                                              .Where(aux::NecroValleyFilter(theirs_summonable)));
    if (!theirs.empty()) place(opponent, theirs, their_room, POS_FACEUP, leftovers);
  }
  Duel::SpecialSummonComplete();
  Duel::SendtoGrave(leftovers, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect copy_summon = Activation(c, EVENT_SPSUMMON_SUCCESS)
                           .SetCategory(CATEGORY_SPECIAL_SUMMON)
                           .SetCondition(condition)
                           .SetTarget(target)
                           .SetOperation(activate)
                           .Register();
  step::KeepEventCardsFor(copy_summon, on_the_field, weak_and_yours);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12247206
