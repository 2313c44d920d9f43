// Activate only once per turn, one of these: Tribute 1 monster; Special Summon 1 Junk Warrior or
// Stardust Dragon, or a monster that lists either of them, from your hand, Deck or Graveyard. Or,
// when your opponent activates a card or effect in response to the activation of your Synchro
// monster's effect: negate that effect. For the rest of this turn you cannot Special Summon from
// the Extra Deck, except Synchro monsters.
#include "families/synchron.h"

namespace c26387390 {

constexpr Passcode id = 26387390;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;

static Query summoned(const Call& call) {
  return Own(call.tp, kPlaces).Where([summonable = step::Summonable(call)](Card c) {
    return (c.IsCode({CARD_JUNK_WARRIOR, CARD_STARDUST_DRAGON}) ||
            c.ListsCode({CARD_JUNK_WARRIOR, CARD_STARDUST_DRAGON})) &&
           summonable(c);
  });
}

static TributeOptions tributes(const Call& call) {
  Player tp = call.tp;
  return {.filter = [tp](Card m) { return Duel::GetMZoneCount(tp, m) > 0; }};
}

static bool can_summon(const Call& call) {
  return Duel::CheckReleaseGroupCost(call.tp, tributes(call)) &&
         Duel::IsExistingMatchingCard(summoned(call));
}

// The opponent's link that answers the player's Synchro monster's link, if it can be negated.
static int answering_link(const Call& call) {
  std::optional<Duel::Event> chaining = Duel::CheckEvent(EVENT_CHAINING);
  if (!chaining) return 0;
  int link = chaining->ev;
  if (link < 2 || chaining->rp != call.tp.Opponent() || !Duel::IsChainDisablable(link)) return 0;
  LinkInfo below = Duel::GetChainInfo(link - 1);
  if (below.triggering_player != call.tp || !(below.triggering.type & TYPE_SYNCHRO)) return 0;
  return link;
}

static bool cost(const Call& call) {
  bool summon = can_summon(call);
  int link = answering_link(call);
  if (call.IsProbe()) return summon || link != 0;
  int option = Duel::SelectEffect(
      call.tp, {{summon, aux::Stringid(id, 1)}, {link != 0, aux::Stringid(id, 2)}});
  if (option == 1) {
    Group tributed = Duel::SelectReleaseGroupCost(call.tp, tributes(call));
    Duel::Release(tributed, REASON_COST);
    Card monster = tributed.GetFirst();
    call.e.SetLabel(1);
    call.e.SetLabelObject(monster);
    if (monster) monster.CreateEffectRelation(call.e);
  } else {
    call.e.SetLabel({2, link});
  }
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  if (call.e.GetLabel() == 1) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, kPlaces));
  } else {
    call.e.SetCategory(CATEGORY_DISABLE);
    Duel::SetOperationInfo(CATEGORY_DISABLE, {.count = 1});
  }
  return true;
}

static void activate(const Call& call) {
  if (call.e.GetLabel() == 1) {
    if (step::HasRoom(call.tp)) {
      Query query = step::GraveGuarded(call, summoned(call));
      Card tributed = call.e.GetLabelObject<Card>();
      if (tributed && tributed.IsRelateToEffect(call.e)) query = query.Except(tributed);
      Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, query);
      if (card) Duel::SpecialSummon(card, call.tp);
    }
  } else {
    Duel::NegateEffect(call.e.GetLabel(1));
  }
  synchron::LockToSynchro(call, aux::Stringid(id, 3));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_JUNK_WARRIOR, CARD_STARDUST_DRAGON}};
}

}  // namespace c26387390
