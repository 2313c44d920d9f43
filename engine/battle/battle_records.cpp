// What is known of the current battle and of this turn's battles.
#include "game.h"

namespace engine {

// Takes a snapshot: the id and controller are those of this moment, for later comparison with the
// card. No card gives an empty Fighter.
Fighter Fighter::Of(Card card) {
  return card ? Fighter{card, card->real_field_id, card->place.controler} : Fighter{};
}

// Being in a Monster Zone is not enough: a card whose real_field_id has changed since the snapshot
// no longer counts as this fighter.
bool Fighter::Stays() const {
  return card && card->place.location == LOCATION_MZONE && card->real_field_id == real_field_id;
}

// A fighter that stays counts for its present controller, one that has gone for the controller in
// its snapshot. The attacker is looked at first, so it is the answer if both are on one side.
Card BattleMonsterOf(Player player) {
  const Battle& battle = game().battle.current;
  for (const Fighter& fighter : {battle.attacker, battle.target}) {
    const Player side = fighter.Stays() ? fighter.card->place.controler : fighter.controler;
    if (fighter.card && side == player) return fighter.card;
  }
  return {};
}

void RenewAttacksForBattlePhase() {
  for (Player player : BOTH_PLAYERS) {
    for (Card monster : game().players[player].monsters) {
      if (!monster) continue;
      NoteWriteTo(monster);
      // The other battle counts of the monster last until RenewBattlesForTurn.
      monster->battles.used_attacks.clear();
    }
  }
}

void RenewBattlesForTurn() {
  // Drops the current battle as well as the counts of this turn.
  game().battle = {};
  for (Player player : BOTH_PLAYERS) {
    for (Card monster : game().players[player].monsters) {
      if (!monster) continue;
      NoteWriteTo(monster);
      monster->battles = {};
      monster->position_fixed_as = 0;
    }
  }
}

}  // namespace engine

using namespace engine;

Card Duel::GetAttacker() { return NoteBattleRead(game().battle.current.attacker.card); }
Card Duel::GetAttackTarget() { return NoteBattleRead(game().battle.current.target.card); }

Card Duel::GetBattleMonster(Player player) { return NoteBattleRead(BattleMonsterOf(player)); }

int Duel::GetBattledCount(Player player) { return game().battle.battles_this_turn[player]; }
// Calculate sets this last, so it is still false while battle damage is being dealt.
bool Duel::IsDamageCalculated() { return game().battle.current.calculated; }

Card Card::GetBattleTarget() const {
  const Card card(operator->());
  const Battle& battle = game().battle.current;
  if (card == battle.attacker.card) return NoteBattleRead(battle.target.card);
  // A card that is not fighting gets no card, as does the attacker in a direct attack.
  return card == battle.target.card ? NoteBattleRead(battle.attacker.card) : Card{};
}

bool Card::IsRelateToBattle() const {
  const Card card(operator->());
  const Battle& battle = game().battle.current;
  if (card == battle.attacker.card) return battle.attacker.Stays();
  return card == battle.target.card && battle.target.Stays();
}

// On the field the mark set by MarkDestroyed tells, before the card is sent away. Elsewhere both
// reasons must be present.
bool Card::IsBattleDestroyed() const {
  const Card card = *this;
  if (card->place.location == LOCATION_MZONE) return card->status & STATUS_BATTLE_DESTROYED;
  return IsReason(REASON_BATTLE) && IsReason(REASON_DESTROY);
}

// The position saved by NoteBattlePositions, which may differ from the present one.
Position Card::GetBattlePosition() const { return (*this)->battle_position; }
int Card::GetAttackAnnouncedCount() const { return (*this)->battles.announced; }
int Card::GetAttackedCount() const { return (*this)->battles.attacked; }
bool Card::IsDirectAttacked() const { return (*this)->battles.attacked_directly; }

// RecordBattle lists each real_field_id once, so two battles with the same monster count as one.
int Card::GetBattledGroupCount() const {
  return static_cast<int>((*this)->battles.opponents.size());
}
