// 2 Level 4 monsters. Once per turn: you can detach 1 material from this card, then activate 1 of
// these effects: choose 1 Level 4 monster in your Graveyard, other than the detached material, and
// add from your Deck to your hand 1 Level 4 monster with its Type and Attribute but another name;
// or target 1 monster your opponent controls and attach it to this card as material. If this card
// would be destroyed, you can detach 1 material from it instead.
#include "families/number.h"

namespace c2419596 {

constexpr Passcode id = 2419596;
constexpr int kSearch = 1, kAttach = 2;

struct Choice {
  int choice = 0;
};

static Query partners(Player tp, Card monster) {
  return Own(tp, LOCATION_DECK)
      .Where([race = monster.GetRace(), attribute = monster.GetAttribute(),
              code = monster.GetCode()](Card c) {
        return c.IsMonster() && c.IsLevel(4) && c.IsRace(race) && c.IsAttribute(attribute) &&
               !c.IsCode(code);
      });
}

static Query searchable(Player tp, Card excluded) {
  return Own(tp, LOCATION_GRAVE)
      .Where([tp](Card c) {
        return c.IsMonster() && c.IsLevel(4) && Duel::IsExistingMatchingCard(partners(tp, c));
      })
      .Except(excluded);
}

static Query attachable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([xyz = call.Handler(), tp = call.tp](Card c) {
    return c.IsCanBeXyzMaterial(xyz, tp, REASON_EFFECT);
  });
}

// The material that paid for this activation, which the search leaves out; none before it is paid.
static Card detached(const Call& call) {
  if (Chain::GetCurrentLink() == 0) return {};
  return Cost::Detached(call.e).GetFirst();
}

static bool target(const Call& call) {
  if (call.chkc) {
    return Chain::GetCurrentLink() > 0 && call.e.GetChainData<Choice>().choice == kAttach &&
           step::CanTarget(call, attachable(call));
  }
  Card material = detached(call);
  bool can_search = Duel::IsExistingMatchingCard(searchable(call.tp, material));
  bool can_attach = call.Handler().IsXyzMonster() && Duel::IsExistingTarget(attachable(call));
  if (call.IsProbe()) return can_search || can_attach;
  int choice = Duel::SelectEffect(
      call.tp, {{can_search, aux::Stringid(id, 1)}, {can_attach, aux::Stringid(id, 2)}});
  call.e.GetChainData<Choice>().choice = choice;
  if (choice == kSearch) {
    call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH).SetProperty(EFFECT_FLAG_NONE);
    if (material) material.CreateEffectRelation(call.e);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  } else {
    call.e.SetCategory(CATEGORY_NONE).SetProperty(EFFECT_FLAG_CARD_TARGET);
    step::Target(call.tp, HINTMSG_ATTACH, attachable(call));
  }
  return true;
}

static void search(const Call& call) {
  Card material = detached(call);
  if (material && !material.IsRelateToEffect(call.e)) material = {};
  Card shown = step::SelectOne(call.tp, aux::Stringid(id, 3), searchable(call.tp, material));
  if (!shown) return;
  Duel::HintSelection(shown);
  step::AddToHand(call.tp, partners(call.tp, shown));
}

static void attach(const Call& call) {
  Card tc = step::RelatedTarget(call);
  Card c = step::RelatedSelf(call);
  if (tc && c && tc.IsCanBeXyzMaterial(c, call.tp, REASON_EFFECT)) Duel::Overlay(c, tc, true);
}

static void operation(const Call& call) {
  if (call.e.GetChainData<Choice>().choice == kSearch) {
    search(call);
  } else {
    attach(call);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  number::AddDetachInstead(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 101}; }

}  // namespace c2419596
