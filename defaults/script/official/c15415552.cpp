// 2 or more Level 8 monsters. Once per turn by name, if monsters are sent to the opponent's
// Graveyard outside the Damage Step: target 1 of them; attach it to this card. With 2 or more
// materials it cannot be destroyed by battle or effects. With 3 or more, the opponent cannot target
// cards in the Graveyards. With 4 or more: detach 3; send 1 monster on the field to the Graveyard.
#include "families/xyz_materials.h"

namespace c15415552 {

constexpr Passcode id = 15415552;
constexpr EventCode kRecorded = EVENT_CUSTOM + id;

static Group candidates(const Call& call, const Group& cards) {
  return cards.Filter(xyz_materials::Attachable(call)).Match([&call](Card c) {
    return c.IsLocation(LOCATION_GRAVE) && c.IsMonster() && c.IsControler(call.Opponent()) &&
           c.IsCanBeEffectTarget(call.e);
  });
}

static bool attachtg(const Call& call) {
  Group monsters = candidates(call, call.e.GetLabelObject<Group>());
  if (call.chkc) return monsters.IsContains(call.chkc);
  if (call.IsProbe()) return call.Handler().IsXyzMonster() && !monsters.empty();
  if (monsters.size() > 1) monsters = step::Select(call.tp, HINTMSG_ATTACH, monsters);
  Duel::SetTargetCard(monsters);
  return step::Declare(call, CATEGORY_LEAVE_GRAVE, TheCards(monsters, call.tp));
}

// Gathers the monsters of a whole chain in the trigger's label object, so that any may be chosen.
static void record(const Call& call) {
  if (Duel::IsDamageStep()) return;
  Group arrived = candidates(call, call.eg);
  if (arrived.empty()) return;
  for (Card monster : arrived) monster.RegisterFlagEffect(id, RESET_CHAIN);
  Group tracked = call.e.GetLabelObject<Effect>().GetLabelObject<Group>();
  if (Duel::GetCurrentChain() == 0) tracked.Clear();
  tracked.Merge(arrived).Match([](Card c) { return c.HasFlagEffect(id); });
  Duel::RaiseSingleEvent(call.Handler(),
                         {.code = kRecorded, .ep = call.tp, .re = call.e, .rp = call.tp});
}

static Query sendable() { return Both(LOCATION_MZONE).Where(&Card::IsAbleToGrave); }

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sendable());
  return step::Declare(
      call, CATEGORY_TOGRAVE,
      {.cards = Duel::GetMatchingGroup(sendable()), .count = 1, .player = call.tp});
}

static void tgop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable());
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::SendtoGrave(monster, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 8, .count = 2, .max = Xyz::InfiniteMats});

  Effect attach = OptionalTrigger(c, kRecorded)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_LEAVE_GRAVE)
                      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                      .SetRange(LOCATION_MZONE)
                      .SetCountLimit(1, id)
                      .SetLabelObject(Group())
                      .SetTarget(attachtg)
                      .SetOperation(xyz_materials::AttachTarget)
                      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(attach)
      .SetOperation(record)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(xyz_materials::HoldsAtLeast(2))
      .SetValue(1)
      .RegisterWithClones({EFFECT_INDESTRUCTABLE_EFFECT});

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_GRAVE, LOCATION_GRAVE)
      .SetCondition(xyz_materials::HoldsAtLeast(3))
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCondition(xyz_materials::HoldsAtLeast(4))
      .SetCost(Cost::DetachFromSelf(3))
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15415552
