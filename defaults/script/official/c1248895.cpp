// When a monster with 2000 or less ATK is Normal, Flip or Special Summoned: target it; destroy
// every card with its name in its controller's hand and Deck.
#include "card_script.h"

namespace c1248895 {

constexpr Passcode id = 1248895;

static Query copies(Card monster) {
  std::vector<Passcode> codes = monster.GetCodes();
  return Own(monster.GetControler(), LOCATION_HAND | LOCATION_DECK).Where([codes](Card c) {
    return c.IsCode(codes);
  });
}

// Against the opponent's monster, whose hand and Deck you cannot see, it is enough that a card of
// its name could stand in a hand or a Main Deck.
static bool could_have_copies(Card monster) {
  Player controller = monster.GetControler();
  if (Duel::GetFieldGroupCount(controller, LOCATION_HAND | LOCATION_DECK) == 0) return false;
  for (Passcode code : monster.GetCodes()) {
    if ((Duel::GetCardTypeFromCode(code) & (TYPE_TOKEN | TYPE_EXTRA)) == 0) return true;
  }
  return false;
}

static Filter candidate(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    if (!c.IsFaceup() || !c.IsLocation(LOCATION_MZONE) || !c.IsAttackBelow(2000) ||
        !c.IsCanBeEffectTarget(e))
      return false;
    return c.IsControler(tp) ? Duel::IsExistingMatchingCard(copies(c)) : could_have_copies(c);
  };
}

static bool known(Card c) {
  if (c.IsPublic()) return true;
  Player owner = c.GetControler();
  return Duel::IsPlayerAffectedByEffect(owner, EFFECT_REVERSE_DECK) &&
         Duel::GetDecktopGroup(owner, 1).IsContains(c);
}

static bool target(const Call& call) {
  // A summoned monster that has left the field since its summon, even to come back, is no longer
  // the summoned monster.
  Group candidates = step::KeptEventCards(call, call.eg).Filter(candidate(call));
  if (call.chkc) return candidates.IsContains(call.chkc);
  if (call.IsProbe()) return !candidates.empty();
  Card tc = candidates.size() == 1 ? candidates.GetFirst()
                                   : step::SelectOne(call.tp, HINTMSG_TARGET, candidates);
  Duel::SetTargetCard(step::Found(tc));
  Group seen = Duel::GetMatchingGroup(copies(tc).Where(known));
  if (!seen.empty()) Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(seen, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY,
                                 CardsFrom(1, tc.GetControler(), LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Duel::Destroy(Duel::GetMatchingGroup(copies(tc)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect normal = Activation(c, EVENT_SUMMON_SUCCESS)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_DESTROY)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(normal, [](Card, Player) { return true; });
  for (EventCode code : {EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS}) {
    step::KeepEventCardsFor(normal.Clone().SetCode(code).Register(),
                            [](Card, Player) { return true; });
  }
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1248895
