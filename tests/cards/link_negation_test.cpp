/*
 * Plays answering cards against links made to provoke them, then checks whether the link resolved
 * and what became of its card. A test sets up a Board, places the answer, and wraps the link to be
 * negated in a Lure. Lure::Provoke runs the chain and takes as its last argument whether the
 * answer is expected to respond; where something must happen between response and resolution, the
 * chain is built by hand with Activate, Respond and Meanwhile. Life points are read through static
 * Duel calls that name no board, so looped cases each start from a Board of their own.
 */
#include "link_fixture.h"
#include "while_it_waits.h"

namespace {

using namespace link_fixture;

// Besides being a link of its own, this type serves as filler in later tests, where a card must
// stay in its Spell & Trap Zone.
constexpr CardType kLastingSpell = TYPE_SPELL | TYPE_CONTINUOUS;
constexpr CardType kLastingTrap = TYPE_TRAP | TYPE_CONTINUOUS;
// Given to a Lure as its code and to Graveyard cards as their alias, so both count as one name for
// an answer that looks for a namesake.
constexpr Passcode kLureName = 4321;

// Crosses the answers with the player and the type of the link. Both can decide: 10069180 answers
// a Continuous Spell of the opponent but not mine, and 20140382 takes an opponent's Trap but not a
// Quick-Play Spell.
TEST(LinkNegation, EachAnswersItsOwnKindsOfLink) {
  struct Case {
    Passcode code;
    Player by;
    CardType type;
    // Drives three checks at once: that the answer responds, that the link then fails to resolve,
    // and that its card is destroyed.
    bool answered;
  };
  // Only the first row names Case. The element type of the list is deduced from it, since bare
  // braces give nothing to deduce from.
  for (const Case& c : {Case{10069180, opponent, kLastingSpell, true},
                        {10069180, opponent, kLastingTrap, false},
                        {10069180, opponent, kQuickSpell, false},
                        {10069180, me, kLastingSpell, false},
                        {10651797, opponent, TYPE_MONSTER, false},
                        {19252988, opponent, TYPE_TRAP, false},
                        {12682213, me, TYPE_MONSTER, true},
                        {12682213, opponent, kQuickSpell, true},
                        {20140382, me, TYPE_MONSTER, true},
                        {20140382, opponent, TYPE_TRAP, true},
                        {20140382, opponent, kQuickSpell, false},
                        {22747316, opponent, TYPE_MONSTER, false},
                        {22747316, me, TYPE_TRAP, false},
                        {23002292, me, TYPE_TRAP, false},
                        {23002292, opponent, kQuickSpell, false},
                        {29735721, me, kQuickSpell, true},
                        {29735721, opponent, TYPE_TRAP, false}}) {
    SCOPED_TRACE(c.code);
    // The player of the link gets the turn, because a Continuous Spell can be activated only in
    // its own player's turn.
    Board board({.turn_player = c.by});
    Card answer = board.Place(me, LOCATION_SZONE, c.code);
    Lure lure(board, c.by, c.type, kLureName, 2);
    // This Tribute Summoned Level 7 monster, the namesake in the Graveyard and the two cards in
    // hand are things some answers ask for. With them present, a row marked false is not refused
    // for want of them.
    board.Place(me, LOCATION_MZONE, {.level = 7}, {.summoned = SUMMON_TYPE_TRIBUTE});
    board.Place(me, LOCATION_GRAVE, {.alias = kLureName});
    board.Fill(me, LOCATION_HAND, 2);
    lure.Provoke(board, answer, c.answered);
    EXPECT_EQ(lure.Resolved(), !c.answered);
    EXPECT_EQ(lure.card.IsReason(REASON_DESTROY), c.answered);
  }
}

// Using the effect of a Spell or Trap that already lies on the field is another kind of link than
// activating the card itself. The board holds the same supplies as in the test above, so the
// refusal comes from the kind of link.
TEST(LinkNegation, NoneAnswersTheEffectOfAFaceupSpellOrTrap) {
  for (Passcode code : {10069180, 12682213, 20140382, 21834870, 22747316, 23002292, 29735721}) {
    for (CardType type : {kLastingSpell, kLastingTrap}) {
      Board board;
      board.Place(me, LOCATION_MZONE, {.level = 7}, {.summoned = SUMMON_TYPE_TRIBUTE});
      board.Place(me, LOCATION_GRAVE, {.alias = kLureName});
      board.Fill(me, LOCATION_HAND, 2);
      // The Lure wraps a card already placed on the field, which makes its link an effect and not
      // a card activation.
      Lure lure(board.Place(opponent, LOCATION_SZONE, {.code = kLureName, .type = type}));
      lure.Provoke(board, board.Place(me, LOCATION_SZONE, code), false);
    }
  }
}

// Puts down near misses: the Level 7 monster was not Tribute Summoned, the Tribute Summoned one is
// only Level 6, both are Effect Monsters, there is a single card in hand, and the Xyz Monster
// aimed at is in the Graveyard, not on the field.
TEST(LinkNegation, TheseNeedSomethingOfYours) {
  for (Passcode code : {20140382, 21834870, 22747316, 29735721, 2371506}) {
    Board board;
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 7});
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 6},
                {.summoned = SUMMON_TYPE_TRIBUTE});
    board.Place(me, LOCATION_HAND);
    // 29735721 leaves a Trap alone on a fully stocked board too, so it needs a Quick-Play Spell
    // here for its refusal to say anything about the cards that are lacking.
    Lure lure(board, opponent, code == 29735721 ? kQuickSpell : TYPE_TRAP);
    lure.Aims(board.Place(me, LOCATION_GRAVE, {.type = TYPE_XYZ}));
    lure.Provoke(board, board.Place(me, LOCATION_SZONE, code), false);
  }
}

// 10651797 ignored an ordinary monster effect in the first test; here the effect is triggered by a
// Special Summon. The trigger is a forced one, so the link starts without being asked for.
TEST(LinkNegation, ATriggerOnASpecialSummon) {
  Board board;
  Card answer = board.Place(me, LOCATION_SZONE, 10651797);
  Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  ForcedTrigger(monster, EVENT_SPSUMMON_SUCCESS).Does(action::Recover(500)).Register();
  board.SummonByEffect(monster).Respond(answer).Resolve();
  EXPECT_TRUE(monster.IsReason(REASON_DESTROY));
  // A trigger that resolved would have left 8000 + 500 = 8500.
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(LinkNegation, ATrapInTheBattlePhase) {
  Board board;
  Lure lure(board, opponent, TYPE_TRAP);
  // The phase change has to be resolved before the lure is provoked. The first test shows the same
  // answer refusing an opponent's Trap with no Battle Phase entered.
  board.ToBattlePhase().Resolve();
  lure.Provoke(board, board.Place(me, LOCATION_SZONE, 19252988), true);
  EXPECT_TRUE(!lure.Resolved() && lure.card.IsReason(REASON_DESTROY));
}

TEST(LinkNegation, TheColumnFallsOnlyWithTheNegatedCard) {
  for (bool sturdy : {false, true}) {
    Board board;
    // Half of 4001 rounded down is 2000, so 2001 are left below. The odd start shows which way the
    // halving rounds, and the refused first link must have cost nothing.
    Duel::SetLP(me, 4001);
    Card answer = board.Place(me, LOCATION_SZONE, 12682213, {.sequence = 1});
    // Zones are mirrored between the players: the lure's zone 3 faces my zone 4 - 3 = 1. This
    // monster therefore stands in the lure's column, and the one in my zone 3 does not.
    Card facing = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 1});
    Card aside = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 3});
    // A link from the Graveyard is refused first, on the same board, which leaves the answer
    // unused for the second lure.
    Lure(board.Place(opponent, LOCATION_GRAVE)).Provoke(board, answer, false);
    Lure lure(board, opponent, TYPE_MONSTER, 0, 3);
    // A card that effects cannot destroy is still negated, but it survives, and the monster in its
    // column then survives with it.
    if (sturdy) board.Affect(lure.card, EFFECT_INDESTRUCTABLE_EFFECT, true);
    lure.Provoke(board, answer, true);
    EXPECT_EQ(Duel::GetLP(me), 2001);
    EXPECT_EQ(facing.IsOnField(), sturdy);
    EXPECT_TRUE(aside.IsOnField());
    EXPECT_FALSE(lure.Resolved() || answer.IsReason(REASON_DESTROY));
  }
}

// The card whose activation they negate is destroyed, or sent to the Graveyard, and its column
// destroyed with it, only while it is still where it activated: sent to the hand, or banished and
// returned a new card, while the negation waits, it stays where it went, and so does its column.
TEST(LinkNegation, TheNegatedCardGoesOnlyIfItStayed) {
  struct Case {
    WhileItWaits meanwhile;
    // Doubles as the flag for whether the card stayed: LOCATION_GRAVE is reached only by the row
    // that is left alone.
    Location ends_in;
  };
  for (Passcode code : {12682213, 21834870}) {
    // The last row ends in the same place it was activated in, so a check of the location alone
    // would take the returned card for one that never left.
    for (Case row : {Case{kLeftAlone, LOCATION_GRAVE},
                     {kSentToTheHand, LOCATION_HAND},
                     {kBanishedAndReturned, LOCATION_SZONE}}) {
      SCOPED_TRACE(row.meanwhile.what);
      SCOPED_TRACE(code);
      Board board;
      Card answer = board.Place(me, LOCATION_SZONE, code, {.sequence = 1});
      Card facing = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 1});
      // A Continuous Trap, which stays on the field unless the negation moves it.
      Lure lure(board, opponent, kLastingTrap, 0, 3);
      // Built by hand and not with Provoke, because the card must move after the answer has
      // responded and before the chain resolves.
      board.Activate(lure.card)
          .Respond(answer)
          .Meanwhile([&] { row.meanwhile.befalls(lure.card); })
          .Resolve();
      bool stayed = row.ends_in == LOCATION_GRAVE;
      EXPECT_FALSE(lure.Resolved());
      EXPECT_TRUE(lure.card.IsLocation(row.ends_in));
      // 12682213 destroys, while 21834870 sends to the Graveyard without destroying.
      // REASON_DESTROY, and the loss of the facing monster, are thus expected from the first
      // alone.
      EXPECT_EQ(lure.card.IsReason(REASON_DESTROY), stayed && code == 12682213);
      EXPECT_EQ(facing.IsOnField(), !stayed || code != 12682213);
    }
  }
}

TEST(LinkNegation, TheNamedSpellLosesOnlyItsEffect) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, 16970158);
  // A Spell of another name must be passed over. The answer is still in place afterwards to meet
  // the named one.
  Lure(board, opponent, TYPE_SPELL).Provoke(board, answer, false);
  Lure lure(board, opponent, TYPE_SPELL, CARD_MONSTER_REBORN);
  lure.Provoke(board, answer, true);
  EXPECT_FALSE(lure.Resolved() || lure.card.IsReason(REASON_DESTROY));
}

TEST(LinkNegation, ANegatedCardIsSentButANegatedMonsterStays) {
  for (CardType type : {TYPE_TRAP, TYPE_MONSTER}) {
    Board board;
    // A monster of the default type is enough for 21834870, which stayed silent beside Effect
    // Monsters only in TheseNeedSomethingOfYours.
    board.Place(me, LOCATION_MZONE);
    Lure lure(board, opponent, type);
    lure.Provoke(board, board.Place(me, LOCATION_SZONE, 21834870), true);
    EXPECT_FALSE(lure.Resolved() || lure.card.IsReason(REASON_DESTROY));
    // The Trap is moved by the effect and carries REASON_EFFECT. The monster stays put, so the
    // reason is never set on it.
    EXPECT_EQ(lure.card.IsReason(REASON_EFFECT), type == TYPE_TRAP);
  }
}

TEST(LinkNegation, DestroyedWhileSetItSummonsFromTheExtraDeck) {
  // kDeclined and kNotOffered both end without a summon, so the final state cannot tell them
  // apart. The difference lies in the scripted play: Decline expects the offer, NeverOffering
  // expects none.
  enum Offer { kTaken, kDeclined, kNotOffered };
  struct Case {
    Player by;
    Position position;
    Offer offer;
  };
  for (const Case& c : {Case{opponent, POS_FACEDOWN, kTaken},
                        {opponent, POS_FACEDOWN, kDeclined},
                        {opponent, POS_FACEUP, kNotOffered},
                        {me, POS_FACEDOWN, kNotOffered}}) {
    Board board;
    // Fills the Main Monster Zones, so the summoned Fusion Monster has to find its place in an
    // Extra Monster Zone.
    board.Fill(me, LOCATION_MZONE, 5, {.type = TYPE_EFFECT});
    Card trap = board.Place(me, LOCATION_SZONE, 21834870, {.position = c.position});
    Card wanted = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    // A decoy: an Effect Fusion Monster does not qualify, which leaves one candidate and no choice
    // to script.
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    Play play = board.Destroy(c.by, trap);
    if (c.offer == kTaken) play.Trigger(trap).Resolve();
    if (c.offer == kDeclined) play.Decline(trap).Resolve();
    if (c.offer == kNotOffered) play.NeverOffering(trap).Resolve();
    EXPECT_EQ(wanted.IsOnField() && wanted.IsControler(me), c.offer == kTaken);
  }
}

// The return of the namesake is independent of the negation: it must happen both when the lure is
// stopped and when it resolves.
TEST(LinkNegation, TheNamesakeMayComeBackEvenIfTheNegationFailed) {
  for (bool fails : {false, true}) {
    Board board;
    Card answer = board.Place(me, LOCATION_SZONE, 22747316);
    Lure lure(board, opponent, TYPE_TRAP, kLureName);
    Card namesake = board.Place(me, LOCATION_GRAVE, {.alias = kLureName, .type = TYPE_TRAP});
    board.Activate(lure.card)
        .Respond(answer)
        .Meanwhile([&] {
          // Called only once the answer is on the chain, so the answer could still be activated
          // but its negation fails.
          if (fails) ProtectLinks();
        })
        .Yes()
        .Resolve();
    EXPECT_EQ(lure.Resolved(), fails);
    EXPECT_TRUE(namesake.IsLocation(LOCATION_HAND) && board.WasShown(namesake, opponent));
  }
}

TEST(LinkNegation, TheTrapIsSetAgainAndTrapsAreShutForTheTurn) {
  for (Location from : {LOCATION_SZONE, LOCATION_HAND}) {
    Board board;
    Card answer = board.Place(me, from, 23002292);
    // Together with the answer these fill my five Spell & Trap Zones. The Traps are set on the
    // opponent's side.
    board.Fill(me, LOCATION_SZONE, 4, {.type = kLastingSpell});  // my room does not matter
    Lure lure(board, opponent, TYPE_TRAP);
    Card fetched = board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
    // Starts at PLAYER_NONE, so the comparison below fails if the lure is never set.
    std::pair<Player, Player> setter = {PLAYER_NONE, PLAYER_NONE};
    // Records who caused the set (rp) and the player named by the event (ep). The check for the
    // lure keeps the set of the fetched Trap from overwriting the pair.
    DuelWatcher(answer, EVENT_SSET)
        .SetOperation([&setter, trap = lure.card](const Call& call) {
          if (call.eg.IsContains(trap)) setter = {call.rp, call.ep};
        })
        .RegisterFor(me);
    // The question whether to take a Trap from the Deck goes to the opponent, hence By before Yes.
    board.Activate(lure.card).Respond(answer).By(opponent).Yes().Resolve();
    EXPECT_EQ(setter, std::pair(me, me));
    // From the hand the answer costs half the life points, 8000 to 4000; from the field it costs
    // none.
    EXPECT_EQ(Duel::GetLP(me), from == LOCATION_HAND ? 4000 : 8000);
    for (Card c : {lure.card, fetched})
      EXPECT_TRUE(c.IsLocation(LOCATION_SZONE) && c.IsFacedown() && c.IsControler(opponent));
    EXPECT_FALSE(lure.Resolved() || board.CanActivate(lure.card));
    // A Trap of mine can still be activated, so only the opponent's Traps are shut.
    EXPECT_TRUE(board.CanActivate(Lure(board, me, TYPE_TRAP).card));
    board.EndTurn().Resolve();
    board.Activate(lure.card).Resolve();
    EXPECT_TRUE(lure.Resolved());
  }
}

TEST(LinkNegation, NoTrapIsOfferedUnlessTheFirstWasSetAgainAndThereIsRoom) {
  for (bool settable : {false, true}) {
    Board board;
    Lure lure(board, opponent, TYPE_TRAP);
    Lure other(board, opponent, TYPE_TRAP);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
    // The two lures and three fillers take all five zones. The negated Trap frees one and fills it
    // again when set, which leaves no room for a second.
    if (settable) board.Fill(opponent, LOCATION_SZONE, 3, {.type = kLastingSpell});
    if (!settable) board.Affect(lure.card, EFFECT_CANNOT_SSET);
    lure.Provoke(board, board.Place(me, LOCATION_SZONE, 23002292), true);
    EXPECT_EQ(lure.card.IsOnField(), settable);
    EXPECT_FALSE(board.CanActivate(other.card));
  }
}

// The damage does not hang on the negation: 8000 - 800 = 7200 in both runs, while the lure leaves
// the field only when the negation works.
TEST(LinkNegation, TargetingAnXyzCostsDamageEvenIfTheNegationFailed) {
  for (bool fails : {false, true}) {
    Board board;
    Card answer = board.Place(me, LOCATION_SZONE, 2371506);
    Lure lure(board, opponent, TYPE_MONSTER);
    lure.Aims(board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ}));
    board.Activate(lure.card)
        .Respond(answer)
        .Meanwhile([&] {
          if (fails) ProtectLinks();
        })
        .Resolve();
    EXPECT_EQ(lure.card.IsOnField(), fails);
    EXPECT_EQ(Duel::GetLP(opponent), 7200);
  }
}

TEST(LinkNegation, AChainOfThreeLosesItsCardsAndMonsterEffects) {
  Board board;
  Card answer = board.Place(me, LOCATION_SZONE, 24838456);
  Lure first(board, me, kQuickSpell), second(board, opponent, TYPE_MONSTER);
  // Two links are too few for the answer to be offered. In the second chain three links stand
  // before it.
  board.Activate(first.card).Respond(second.card).NeverOffering(answer).Resolve();

  Lure mine(board, me, TYPE_TRAP), theirs(board, opponent, TYPE_MONSTER);
  Lure standing(board.Place(me, LOCATION_SZONE, {.type = kLastingSpell}));
  board.Activate(mine.card).Respond(standing.card).Respond(theirs.card).Respond(answer).Resolve();
  for (const Lure& lure : {mine, theirs})
    EXPECT_TRUE(!lure.Resolved() && lure.card.IsReason(REASON_DESTROY));
  // The effect of a Spell already on the field is neither a card activation nor a monster effect,
  // so it resolves in the middle of the negated chain.
  EXPECT_TRUE(standing.Resolved() && standing.card.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 4000);
}

TEST(LinkNegation, DamageToYouBringsBackALinkMonster) {
  for (Player damaged : {me, opponent}) {
    Board board;
    Card link = board.Place(me, LOCATION_GRAVE, {.type = TYPE_LINK, .level = 1});
    board.Place(me, LOCATION_GRAVE);
    Lure lure(board, opponent, TYPE_MONSTER);
    // What counts is the player the declared damage is for, not who activates the effect: both
    // runs use the opponent's monster.
    lure.Aims({}, CATEGORY_DAMAGE, Amount(damaged, 500));
    lure.Provoke(board, board.Place(me, LOCATION_SZONE, 27664101), damaged == me);
    EXPECT_EQ(link.IsOnField(), damaged == me);
    EXPECT_EQ(lure.Resolved(), damaged != me);
    EXPECT_TRUE(lure.card.IsOnField());
  }
}

TEST(LinkNegation, OnlyOneTargetAndOneSpellOrTrapToDestroy) {
  // Each refused row changes one thing from the accepted one: two targets, two cards to destroy,
  // no target, or monsters in place of Spells.
  struct Case {
    int targets, destroyed;
    Location place;
    bool answered;
  };
  for (const Case& c : {Case{1, 1, LOCATION_SZONE, true},
                        {2, 1, LOCATION_SZONE, false},
                        {1, 2, LOCATION_SZONE, false},
                        {0, 1, LOCATION_SZONE, false},
                        {1, 1, LOCATION_MZONE, false}}) {
    Board board;
    Group cards =
        board.Fill(me, c.place, 2, {.type = c.place == LOCATION_SZONE ? kLastingSpell : TYPE_NONE});
    // Two gives both cards, one the first of them, and zero a Group built from an empty Card,
    // which stands for no target.
    auto some = [&](int count) { return count == 2 ? cards : Group(count ? cards[0] : Card()); };
    Lure lure(board, opponent, kQuickSpell);
    lure.Aims(some(c.targets), CATEGORY_DESTROY, TheCards(some(c.destroyed)));
    lure.Provoke(board, board.Place(me, LOCATION_SZONE, 2926176), c.answered);
    EXPECT_EQ(lure.Resolved(), !c.answered);
  }
}

TEST(LinkNegation, EveryCopyOfTheNegatedSpellIsSentAndTheDiscardCanBeWaived) {
  for (bool waived : {false, true}) {
    Board board;
    // The cost is two discards. With the cost waived a single card in hand, too few to pay, must
    // be enough, and it must not be discarded.
    Group hand = board.Fill(me, LOCATION_HAND, waived ? 1 : 2);
    if (waived) board.Affect(me, EFFECT_DISCARD_COST_CHANGE);
    Lure lure(board, opponent, kQuickSpell, kLureName);
    Plain copy = {.code = kLureName, .type = kQuickSpell};
    // Copies lie in both the Deck and the hand, since the effect has to reach both. The unrelated
    // card stays in the hand but is shown to me.
    Group copies =
        board.Fill(opponent, LOCATION_DECK, 2, copy) + board.Place(opponent, LOCATION_HAND, copy);
    Card other = board.Place(opponent, LOCATION_HAND);
    lure.Provoke(board, board.Place(me, LOCATION_SZONE, 29735721), true);
    for (Card c : hand) EXPECT_EQ(c.IsReason(REASON_DISCARD), !waived);
    for (Card c : copies) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND) && board.WasShown(other, me));
  }
}

}  // namespace
