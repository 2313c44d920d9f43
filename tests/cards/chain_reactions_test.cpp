#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kFieldBlank = 12253117, kRedirect = 17653779, kQuickBlast = 20138923,
                   kTrapReturn = 2122975, kArchfiendMirror = 24566654, kDamageGuard = 3055837,
                   kDecoy = 3027001;

// A card of the player's in the hand (a Spell) or Set (a Trap) whose activation does the action.
Card WithActivation(Board& board, Player player, CardType type, const Action& action = {}) {
  bool spell = type & TYPE_SPELL;
  Card card = spell
                  ? board.Place(player, LOCATION_HAND, {.type = type})
                  : board.Place(player, LOCATION_SZONE, {.type = type}, {.position = POS_FACEDOWN});
  Effect activation = Activation(card);
  (action.operation ? activation.Does(action) : activation.SetOperation({})).Register();
  return card;
}

TEST(ChainReactions, FieldBlankNegatesFieldSpellsForTheTurn) {
  for (Player activator : {opponent, me}) {
    Board board({.turn_player = activator});
    Card trap = board.Place(me, LOCATION_SZONE, kFieldBlank);
    Card field = WithActivation(board, activator, TYPE_SPELL | TYPE_FIELD);
    board.Activate(field).By(me).Respond(trap).Resolve();
    EXPECT_TRUE(field.IsDisabled());
    Card later =
        board.Place(activator.Opponent(), LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
    EXPECT_TRUE(later.IsDisabled());
    board.EndTurn().Resolve();
    EXPECT_FALSE(field.IsDisabled());
  }
}

TEST(ChainReactions, FieldBlankIgnoresOtherSpells) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kFieldBlank);
  Card spell = WithActivation(board, opponent, TYPE_SPELL | TYPE_CONTINUOUS);
  board.Activate(spell).NeverOffering(trap).Resolve();
}

struct Redirection {
  Board board{{.turn_player = opponent}};
  Card trap = board.Place(me, LOCATION_SZONE, kRedirect);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card spell =
      WithActivation(board, opponent, TYPE_SPELL, action::DestroyTarget(Anyones(LOCATION_ONFIELD)));
};

TEST(ChainReactions, RedirectMovesTheSpellsTargetToAnyOtherMonster) {
  for (Player side : {opponent, me}) {
    Redirection r;
    Card other = r.board.Place(side, LOCATION_MZONE);
    r.board.Activate(r.spell)
        .Choose({r.mine})
        .By(me)
        .Respond(r.trap)
        .By(me)
        .Choose({other})
        .Resolve();
    EXPECT_TRUE(r.mine.IsOnField());
    EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  }
}

TEST(ChainReactions, RedirectIsRefused) {
  {
    Redirection r;  // no other monster
    r.board.Activate(r.spell).Choose({r.mine}).NeverOffering(r.trap).Resolve();
  }
  {
    Redirection r;  // a Trap targeted
    r.board.Place(opponent, LOCATION_MZONE);
    Card set = r.board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
    r.board.Activate(r.spell).Choose({set}).NeverOffering(r.trap).Resolve();
  }
  Board board;  // my own Spell
  Card trap = board.Place(me, LOCATION_SZONE, kRedirect);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  Card spell =
      WithActivation(board, me, TYPE_SPELL, action::DestroyTarget(Anyones(LOCATION_MZONE)));
  board.Activate(spell).Choose({theirs}).NeverOffering(trap).Resolve();
}

TEST(ChainReactions, QuickBlastAnswersTheOpponentsQuickPlaySpell) {
  for (Player activator : {opponent, me}) {
    Board board({.turn_player = activator});
    Card trap = board.Place(me, LOCATION_SZONE, kQuickBlast);
    Card quick = WithActivation(board, activator, TYPE_SPELL | TYPE_QUICKPLAY);
    board.Place(opponent, LOCATION_MZONE);
    if (activator == me) {
      board.Activate(quick).NeverOffering(trap).Resolve();
      continue;
    }
    board.Activate(quick).By(me).Respond(trap).By(me).Choose({quick}).Resolve();
    EXPECT_TRUE(quick.IsReason(REASON_DESTROY));
  }
}

TEST(ChainReactions, QuickBlastAnswersAQuickPlaySpellsOtherEffects) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kQuickBlast);
  Card quick = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_QUICKPLAY},
                           {.position = POS_FACEUP});
  Ignition(quick, LOCATION_SZONE).SetOperation({}).Register();
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(quick).By(me).Respond(trap).By(me).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(ChainReactions, QuickBlastIgnoresOtherSpells) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kQuickBlast);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(WithActivation(board, opponent, TYPE_SPELL)).NeverOffering(trap).Resolve();
}

TEST(ChainReactions, TrapReturnBringsMyTrapBackFromTheGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrapReturn);
  Card mine = WithActivation(board, me, TYPE_TRAP);
  Card discarded = board.Place(me, LOCATION_HAND);
  board.Activate(mine).Respond(trap).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND) && mine.IsControler(me));
}

TEST(ChainReactions, TrapReturnIsRefused) {
  {
    Board board;  // nothing to discard
    Card trap = board.Place(me, LOCATION_SZONE, kTrapReturn);
    board.Activate(WithActivation(board, me, TYPE_TRAP)).NeverOffering(trap).Resolve();
  }
  Board board;  // the opponent's Trap
  Card trap = board.Place(me, LOCATION_SZONE, kTrapReturn);
  board.Place(me, LOCATION_HAND);
  board.Activate(WithActivation(board, opponent, TYPE_TRAP)).NeverOffering(trap).Resolve();
}

TEST(ChainReactions, ArchfiendMirrorReflectsTheDamageDoubled) {
  for (bool archfiend : {true, false}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kArchfiendMirror);
    if (archfiend) board.Place(me, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
    Card spell = WithActivation(board, opponent, TYPE_SPELL, action::DamageOpponent(1000));
    if (!archfiend) {
      board.Activate(spell).NeverOffering(trap).Resolve();
      continue;
    }
    board.Activate(spell).By(me).Respond(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_EQ(Duel::GetLP(opponent), 6000);
  }
}

TEST(ChainReactions, ArchfiendMirrorLeavesTheChainsOtherDamage) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kArchfiendMirror);
  board.Place(me, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
  Card spell = WithActivation(board, opponent, TYPE_SPELL, action::DamageOpponent(1000));
  Card later = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  board.Activate(spell).By(me).Respond(trap).By(opponent).Respond(later).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
}

TEST(ChainReactions, DamageGuardAnswersMyOwnLinkToo) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDamageGuard);
  Card kept = board.Place(opponent, LOCATION_HAND);
  Card spell = WithActivation(board, me, TYPE_SPELL, action::DamageOpponent(1000));
  board.Activate(spell).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

TEST(ChainReactions, DamageGuardMakesTheOpponentDiscardAndStopsTheDamage) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDamageGuard);
  Card kept = board.Place(opponent, LOCATION_HAND);
  Card spell = WithActivation(board, opponent, TYPE_SPELL, action::DamageOpponent(1000));
  board.Activate(spell).By(me).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

// A gain for both players.
Action RecoverBoth() {
  auto target = [](const Call& call) {
    if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(PLAYER_ALL, 500));
    return true;
  };
  return {CATEGORY_RECOVER, EFFECT_FLAG_NONE, target, [](const Call&) {
            for (Player p : {PLAYER_0, PLAYER_1}) Duel::Recover(p, 500, REASON_EFFECT);
          }};
}

TEST(ChainReactions, DamageGuardAnswersAGainOnlyWhileItIsReversed) {
  // Either player's reversal counts for a gain of both.
  for (auto [reversed, both] :
       {std::pair(PLAYER_NONE, false), {opponent, false}, {PLAYER_NONE, true}, {me, true}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kDamageGuard);
    board.Place(opponent, LOCATION_HAND);
    if (reversed.IsReal()) board.Affect(reversed, EFFECT_REVERSE_RECOVER);
    Card spell =
        WithActivation(board, opponent, TYPE_SPELL, both ? RecoverBoth() : action::Recover(500));
    if (!reversed.IsReal()) {
      board.Activate(spell).NeverOffering(trap).Resolve();
      continue;
    }
    board.Activate(spell).By(me).Respond(trap).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 0);
  }
}

TEST(ChainReactions, DamageGuardNeedsACardInTheOpponentsHand) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDamageGuard);
  Card spell = WithActivation(board, opponent, TYPE_SPELL, action::DamageOpponent(1000));
  board.Activate(spell).NeverOffering(trap).Resolve();
}

TEST(ChainReactions, DamageGuardIgnoresASpellEffectThatIsNoActivation) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDamageGuard);
  board.Place(opponent, LOCATION_HAND);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Ignition(spell, LOCATION_SZONE).Does(action::DamageOpponent(300)).Register();
  board.Activate(spell).NeverOffering(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7700);
}

TEST(ChainReactions, DecoyIsDestroyedInPlaceOfMyTraps) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDecoy);
  Group mine = board.Fill(me, LOCATION_SZONE, 2, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card spell = WithActivation(
      board, opponent, TYPE_SPELL,
      action::DestroyAll(Theirs(LOCATION_SZONE, [](Card c) { return c.GetCode() != kDecoy; })));
  board.Activate(spell).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(mine[0].IsOnField() && mine[1].IsOnField());
  EXPECT_TRUE(board.WasShown(mine[0], opponent) && board.WasShown(mine[1], opponent));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_REPLACE));
}

// Turned face-down before it resolves, it takes no one's place, then or once it is flipped
// face-up: when the same Spell comes again, only the copy that answers it is destroyed instead.
TEST(ChainReactions, DecoyTurnedFaceDownSavesNothing) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kDecoy);
  Card second = board.Place(me, LOCATION_SZONE, kDecoy);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card spell = WithActivation(
      board, opponent, TYPE_SPELL,
      action::DestroyAll(Theirs(LOCATION_SZONE, [](Card c) { return c.GetCode() != kDecoy; })));
  board.Activate(spell)
      .By(me)
      .Respond(first)
      .Meanwhile([&] { Duel::ChangePosition(first, POS_FACEDOWN); })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  Duel::ChangePosition(first, POS_FACEUP);
  Card kept = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Duel::SendtoHand(spell, REASON_EFFECT);
  board.Activate(spell).By(me).Respond(second).Resolve();
  EXPECT_TRUE(kept.IsOnField());
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE) && second.IsReason(REASON_REPLACE));
  EXPECT_TRUE(first.IsOnField());
}

// Banished and returned before it resolves, it is a new card that was never activated: it takes no
// one's place.
TEST(ChainReactions, DecoyThatLeftAndCameBackSavesNothing) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDecoy);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card spell = WithActivation(
      board, opponent, TYPE_SPELL,
      action::DestroyAll(Theirs(LOCATION_SZONE, [](Card c) { return c.GetCode() != kDecoy; })));
  board.Activate(spell).By(me).Respond(trap).Meanwhile([&] { BanishAndReturn(trap); }).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(trap.IsReason(REASON_REPLACE));
}

TEST(ChainReactions, DecoyIsRefusedWithoutATrapOfMineAtStake) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDecoy);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card spell = WithActivation(board, opponent, TYPE_SPELL,
                              action::DestroyAll(Theirs(LOCATION_SZONE, &Card::IsSpell)));
  board.Activate(spell).NeverOffering(trap).Resolve();
}

}  // namespace
