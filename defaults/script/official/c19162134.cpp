// Once per turn each, a player draws 2 cards: when 5 monsters with 5 different Levels are Special
// Summoned at once, at least one of them by that player; when a monster of theirs battles for the
// fifth time in a turn; when a fifth or later link of theirs resolves; when damage leaves them
// with 500 or fewer Life Points; and when their coins and dice of the turn reach 5.
#include "card_script.h"

namespace c19162134 {

constexpr Passcode id = 19162134;
constexpr Passcode kMyTosses = id + 1;     // one flag per coin or die of the controller's
constexpr Passcode kTheirTosses = id + 2;  // and of the opponent's
constexpr int kDrawnByTosses = 2;          // added to those: the player has drawn by them

// p = 0 stands for the card's controller, 1 for the opponent.
static Player player_of(const Call& call, int p) { return p == 0 ? call.tp : call.Opponent(); }

static void draw(Player player) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Draw(player, 2, REASON_EFFECT);
}

static Callback drop(int p) {
  return [p](const Call& call) { draw(player_of(call, p)); };
}

static Callback spcon(int p) {
  return [p](const Call& call) {
    Player player = player_of(call, p);
    return call.eg.size() == 5 &&
           call.eg.IsExists([player](Card c) { return c.IsSummonPlayer(player); }) &&
           call.eg.GetClassCount(&Card::GetLevel) == 5;
  };
}

// Counts the battle on the player's monster, and answers whether it was that monster's fifth.
static Callback btcon(int p) {
  return [p](const Call& call) {
    Card monster = Duel::GetBattleMonster(player_of(call, p));
    if (!monster) return false;
    monster.RegisterFlagEffect(
        id, RESET_EVENT | RESETS_STANDARD | RESET_CONTROL | RESET_PHASE | PHASE_END);
    return monster.GetFlagEffect(id) == 5;
  };
}

static Callback chcon(int p) {
  return [p](const Call& call) {
    return call.rp == player_of(call, p) && Duel::GetCurrentChain() >= 5 &&
           call.Handler().HasFlagEffect(1);
  };
}

static Callback damcon(int p) {
  return [p](const Call& call) {
    Player player = player_of(call, p);
    int lp = Duel::GetLP(player);
    return call.ep == player && lp <= 500 && lp > 0;
  };
}

static void count_tosses(Card c, Passcode tally, int count) {
  for (int i = 0; i < count; ++i) c.RegisterFlagEffect(tally, RESETS_STANDARD_PHASE_END);
}

// The player draws once a turn when the tally reaches 5.
static void draw_at_five(Card c, Passcode tally, Player player) {
  if (c.GetFlagEffect(tally) >= 5 && !c.HasFlagEffect(tally + kDrawnByTosses)) {
    draw(player);
    c.RegisterFlagEffect(tally + kDrawnByTosses, RESETS_STANDARD_PHASE_END);
  }
}

static void tossop(const Call& call) {
  Card c = call.Handler();
  Passcode tally = call.ep == call.tp ? kMyTosses : kTheirTosses;
  count_tosses(c, tally, aux::GetCoinCountFromEv(call.ev));
  draw_at_five(c, tally, call.ep);
}

static void diceop(const Call& call) {
  Card c = call.Handler();
  int own = aux::GetDiceCountSelfFromEv(call.ev);
  int other = aux::GetDiceCountOppoFromEv(call.ev);
  bool mine = call.ep == call.tp;
  count_tosses(c, kMyTosses, mine ? own : other);
  count_tosses(c, kTheirTosses, mine ? other : own);
  draw_at_five(c, kMyTosses, call.tp);
  draw_at_five(c, kTheirTosses, call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c).Register();
  Effect summons = Watcher(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
                       .SetProperty(EFFECT_FLAG_DELAY)
                       .SetCountLimit(1)
                       .SetCondition(spcon(0))
                       .SetOperation(drop(0))
                       .Register();
  Effect theirs = summons.Clone().SetCondition(spcon(1)).SetOperation(drop(1)).Register();
  summons.Clone().SetCode(EVENT_BATTLED).SetCondition(btcon(0)).Register();
  theirs.Clone().SetCode(EVENT_BATTLED).SetCondition(btcon(1)).Register();
  Watcher(c, LOCATION_FZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();
  summons.Clone().SetCode(EVENT_CHAIN_SOLVING).SetCondition(chcon(0)).Register();
  theirs.Clone().SetCode(EVENT_CHAIN_SOLVING).SetCondition(chcon(1)).Register();
  Effect coins = Watcher(c, LOCATION_FZONE, EVENT_TOSS_COIN)
                     .SetProperty(EFFECT_FLAG_DELAY)
                     .SetOperation(tossop)
                     .Register();
  coins.Clone().SetCode(EVENT_TOSS_DICE).SetOperation(diceop).Register();
  summons.Clone().SetCode(EVENT_DAMAGE).SetCondition(damcon(0)).Register();
  theirs.Clone().SetCode(EVENT_DAMAGE).SetCondition(damcon(1)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19162134
