// You can send 4 other monsters with 2400 or more ATK and exactly 1000 DEF from your hand, Deck or
// face-up field to the Graveyard: Special Summon this card from your hand. You can target 1 Spell
// or Trap on each player's field; destroy them, then Special Summon 1 Token to each player's field
// in Defense Position, and if you do, this card gains 1600 ATK. You can use each effect of this
// card's name only once per turn.
#include "card_script.h"

namespace c26364381 {

// Builds two effects around group choices that must also leave monster zones free. The one in the
// hand pays by sending a group picked under a zone check, then summons this card. The one on the
// field targets a Spell or Trap on each side and destroys them at resolution. It goes on to the
// tokens only if something was destroyed and both sides can still take one, and the ATK gain
// depends on that summon.
constexpr Passcode id = 26364381;
constexpr Passcode TOKEN_HOMUNCULUS = id + 1;

constexpr MonsterData kToken = {.code = TOKEN_HOMUNCULUS,
                                .attack = 800,
                                .defense = 800,
                                .level = 2,
                                .race = RACE_FAIRY,
                                .attribute = ATTRIBUTE_LIGHT};

// Cards in the hand or Deck skip the face-up test, which matters only on the field. This card is
// excluded so that it cannot pay for its own summon.
static Group sendable(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_MZONE)
                                    .Where([](Card c) {
                                      return c.IsMonster() && (!c.IsOnField() || c.IsFaceup()) &&
                                             c.IsAttackAbove(2400) && c.IsDefense(1000) &&
                                             c.IsAbleToGraveAsCost();
                                    })
                                    .Except(call.Handler()));
}

static bool spcost(const Call& call) {
  Group pool = sendable(call);
  // Zones are counted as if the whole pool had left, so a full field does not block the cost when
  // one of its monsters is sendable. The check passed to the selection then requires the chosen
  // cards themselves to leave a zone.
  if (call.IsProbe()) return pool.size() >= 4 && Duel::GetMZoneCount(call.tp, pool) > 0;
  Duel::SendtoGrave(
      aux::SelectUnselectGroup(
          call.tp, pool, {.min = 4, .check = aux::ChkfMMZ(call.tp, 1), .hint = HINTMSG_TOGRAVE}),
      REASON_COST);
  return true;
}

static bool token_fits(const Call& call, Player field) {
  return Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken,
                                               {.to = field, .position = POS_FACEUP_DEFENSE});
}

// Both tokens arrive in one summon, so a player limited to summoning one monster at a time cannot
// use the effect.
static bool tokens_fit(const Call& call) {
  return !step::IsOneAtATime(call.tp) && token_fits(call, call.tp) &&
         token_fits(call, call.Opponent());
}

static GroupCheck valid_pair(Player tp) {
  return [tp](const Group& pair) {
    // An incomplete pick passes so that selection can go on to a second card; the controller and
    // zone tests need both.
    if (pair.size() < 2) return Verdict(true);
    return Verdict(pair[0].GetControler() != pair[1].GetControler() &&
                   Duel::GetMZoneCount(tp, pair) > 0 &&
                   Duel::GetMZoneCount(tp.Opponent(), pair) > 0);
  };
}

static bool destg(const Call& call) {
  // Legality depends on the two targets together, so no single card is accepted as a replacement
  // target.
  if (call.chkc) return false;
  Group pool = Duel::GetTargetGroup(Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
  Pick pair = {.min = 2, .check = valid_pair(call.tp), .hint = HINTMSG_DESTROY};
  if (call.IsProbe()) {
    return pool.size() >= 2 && tokens_fit(call) && aux::CanSelectGroup(pool, pair);
  }
  Group targets = aux::SelectUnselectGroup(call.tp, pool, pair);
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2, .player = PLAYER_ALL});
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 2, .player = PLAYER_ALL});
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, {.cards = call.Handler(), .count = 1, .param = 1600});
  return true;
}

static void desop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  // One destroyed card is enough to continue, even if the other target has left or survives.
  if (targets.empty() || Duel::Destroy(targets, REASON_EFFECT) == 0) return;
  // The zones and summon permissions checked at activation may have changed, and both sides must
  // pass before either token is created.
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp) || !step::HasRoom(call.Opponent()) ||
      !token_fits(call, call.tp) || !token_fits(call, call.Opponent())) {
    return;
  }
  Duel::BreakEffect();
  // The activating player summons both tokens and only the destination differs.
  // SpecialSummonComplete, called after the loop, finishes the two steps as a single summon.
  for (Player field : {call.tp, call.Opponent()}) {
    Card token = Duel::CreateToken(call.tp, TOKEN_HOMUNCULUS);
    Duel::SpecialSummonStep(token, call.tp, {.to = field, .position = POS_FACEUP_DEFENSE});
  }
  if (Duel::SpecialSummonComplete() == 0) return;
  if (Card c = step::FaceupSelf(call)) c.UpdateAttack(1600);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCost(spcost)
      .Does(action::SummonSelfIntoFreedZone())
      .Register();

  // The index in {id, 1} gives this effect its own once-per-turn count, apart from the hand
  // effect's {id, 0}, so both can be used in one turn.
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOKEN | CATEGORY_SPECIAL_SUMMON | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {TOKEN_HOMUNCULUS}};
}

}  // namespace c26364381
