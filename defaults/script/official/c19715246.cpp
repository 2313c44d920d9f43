// Cannot be Normal Summoned or Set; must be Special Summoned by a card effect. If your opponent
// controls a monster: you can Special Summon this card from your hand, then either Special Summon 1
// CARD_CYBER_DRAGON from your Deck or equip it to this card; you cannot Special Summon monsters,
// except Machine monsters, for the rest of this turn. You can return 1 face-up CARD_CYBER_DRAGON
// you control to the hand; add 1 CARD_POLYMERIZATION from your Deck or Graveyard to your hand. Each
// effect once per turn by name.
#include "families/cyber_dragon.h"

namespace c19715246 {

constexpr Passcode id = 19715246;

// What the card from the Deck could become, with these many free zones.
struct Room {
  int monsters;
  int spells;
};

static bool can_summon(Card c, const Call& call, Room room, int needed) {
  return room.monsters >= needed && c.IsCanBeSpecialSummoned(call.e, call.tp);
}

static bool can_equip(Card c, const Call& call, Room room) {
  return room.spells > 0 && c.CheckUniqueOnField(call.tp) && !c.IsForbidden();
}

static Room free_zones(Player tp) {
  return {Duel::GetLocationCount(tp, LOCATION_MZONE), Duel::GetLocationCount(tp, LOCATION_SZONE)};
}

// Before this card arrives the summon from the Deck needs a second zone; afterwards one.
static Query followers(const Call& call, Room room, int needed) {
  return Own(call.tp, LOCATION_DECK).Where(cyber_dragon::IsCyberDragon).Where([=](Card c) {
    return can_summon(c, call, room, needed) || can_equip(c, call, room);
  });
}

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) &&
           Duel::IsExistingMatchingCard(followers(call, free_zones(call.tp), 2));
  }
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_EQUIP, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static bool only_this(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static void follow_up(const Call& call, Card c) {
  Room room = free_zones(call.tp);
  Card follower = step::SelectOne(call.tp, aux::Stringid(id, 2), followers(call, room, 1));
  if (!follower) return;
  int choice =
      Duel::SelectEffect(call.tp, {{can_summon(follower, call, room, 1), aux::Stringid(id, 3)},
                                   {can_equip(follower, call, room), aux::Stringid(id, 4)}});
  Duel::BreakEffect();
  if (choice == 1) {
    Duel::SpecialSummon(follower, call.tp);
  } else if (choice == 2 && Duel::Equip(call.tp, follower, c)) {
    step::LimitEquip(follower, only_this).SetLabelObject(c);
  }
}

// The lock follows whether or not this card was summoned.
static void spop(const Call& call) {
  if (step::SummonSelf(call)) follow_up(call, call.Handler());
  step::LockSpecialSummons(call, cyber_dragon::IsNotMachine, aux::Stringid(id, 5));
}

static bool thfilter(Card c) { return c.IsCode(CARD_POLYMERIZATION); }

static bool thcostfilter(Card c) {
  return cyber_dragon::IsFaceupCyberDragon(c) && c.IsAbleToHandAsCost();
}

static bool thcost(const Call& call) {
  Query returned = Own(call.tp, LOCATION_ONFIELD).Where(thcostfilter);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned);
  Card card = step::SelectOne(call.tp, HINTMSG_RTOHAND, returned);
  Duel::SendtoHand(card, REASON_COST);
  return true;
}

static void thop(const Call& call) {
  step::AddToHand(
      call.tp,
      step::GraveGuarded(
          call,
          Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(thfilter).Where(&Card::IsAbleToHand)));
}

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  c.AddMustBeSpecialSummonedByCardEffect();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_EQUIP)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(thcost)
      .Does(action::Search(Yours(LOCATION_DECK | LOCATION_GRAVE, thfilter),
                           action::Chosen::kForNoPlayer))
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_CYBER_DRAGON, CARD_POLYMERIZATION}};
}

}  // namespace c19715246
