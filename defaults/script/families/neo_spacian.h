// What the Neo-Spacian cards share: the Chrysalis monsters that Tribute themselves under their
// Field Spell for the monster they name, and the draw that answers a battle.
#pragma once

#include "card_script.h"

namespace neo_spacian {

// The Field Spell under which the Chrysalis monsters grow.
inline constexpr Passcode kNeoSpace = 42015635;

// While the Field Spell applies: you can Tribute this card; Special Summon 1 `grown` from your hand
// or Deck.
inline Effect AddGrowth(Card c, Passcode id, Passcode grown) {
  auto candidates = [grown](const Call& call) {
    return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
        .Where([grown, summonable = step::Summonable(call)](Card t) {
          return t.IsCode(grown) && summonable(t);
        });
  };
  return Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition([](const Call&) { return Duel::IsEnvironment(kNeoSpace); })
      .SetCost(Cost::SelfTribute)
      .SetTarget([candidates](const Call& call) {
        return step::FindToSummonInFreedZone(call, candidates(call), PLAYER_0);
      })
      .SetOperation([candidates](const Call& call) {
        if (!step::HasRoom(call.tp) || !Duel::IsEnvironment(kNeoSpace)) return;
        Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call));
        if (monster) Duel::SpecialSummon(monster, call.tp);
      })
      .Register();
}

// Who draws when the monster battles, and whether each outcome stands apart from the draw.
struct BattleDraw {
  bool opponent_draws = false;
  bool apart = false;  // each outcome breaks the effect; a Battle Phase already skipped is left
};

// When this card attacks or is attacked, once per battle: a player draws 1 card and shows it. A
// monster ends the turn player's Battle Phase; a Spell lets this attacking card attack directly; a
// Trap changes this card to Defense Position. Then the drawer's hand is shuffled.
inline Effect AddBattleDraw(Card c, Passcode id, const BattleDraw& how) {
  auto drawer = [how](const Call& call) { return how.opponent_draws ? call.Opponent() : call.tp; };
  return ForcedTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetCondition([](const Call& call) {
        Card self = call.Handler();
        return Duel::GetAttacker() == self || Duel::GetAttackTarget() == self;
      })
      .SetTarget([id, drawer](const Call& call) {
        Card self = call.Handler();
        if (call.IsProbe()) return !self.HasFlagEffect(id);
        self.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE);
        Duel::SetOperationInfo(CATEGORY_DRAW, Amount(drawer(call), 1));
        return true;
      })
      .SetOperation([id, how, drawer](const Call& call) {
        Player player = drawer(call);
        if (Duel::Draw(player, 1, REASON_EFFECT) == 0) return;
        Card drawn = Duel::GetOperatedGroup().GetFirst();
        Duel::ConfirmCards(player.Opponent(), drawn);
        Card self = step::FaceupSelf(call);
        Player turn_player = Duel::GetTurnPlayer();
        if (drawn.IsMonster()) {
          if (!how.apart || !Duel::IsPlayerAffectedByEffect(turn_player, EFFECT_SKIP_BP)) {
            if (how.apart) Duel::BreakEffect();
            Duel::SkipPhase(turn_player, PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP);
          }
        } else if (drawn.IsSpell()) {
          if (self && Duel::GetAttacker() == self &&
              !self.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK) &&
              Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
            if (how.apart) Duel::BreakEffect();
            Duel::ChangeAttackTarget({});
          }
        } else if (self) {
          if (how.apart) Duel::BreakEffect();
          Duel::ChangePosition(self, POS_FACEUP_DEFENSE);
        }
        Duel::ShuffleHand(player);
      })
      .Register();
}

}  // namespace neo_spacian
