/*
 * Plays duels in which a card in the hand answers an effect or an attack, and checks when it may
 * answer, what it pays and what follows. The effect to be answered comes from a Lure: Aims gives
 * it targets or a declaration, Provoke activates it and expects the answer to be possible or not,
 * and Resolved tells whether the effect went through. Where something must happen between answer
 * and resolution, the test scripts the play itself with Respond and Meanwhile. Limits per turn
 * that go by name are tested with a second copy.
 */
#include "link_fixture.h"
#include "while_it_waits.h"

namespace {

using namespace link_fixture;

TEST(HandTraps, OnlyWhatTouchesTheDeckIsNegated) {
  struct Case {
    Category own, declared;
    Location places;
    bool possible, answered;
  };
  constexpr Category kNone = CATEGORY_NONE, kSummon = CATEGORY_SPECIAL_SUMMON;
  // Either source is enough: a category set on the effect itself, such as search or draw, or one
  // declared in its target step. For a summon the Deck has to be among the places, so Deck |
  // Graveyard is answered and Graveyard alone is not. Banishing from the Deck is not answered. A
  // possible operation counts like a certain one.
  for (const Case& c : {Case{kSummon, kSummon, LOCATION_GRAVE, false, false},
                        {kNone, kSummon, LOCATION_DECK | LOCATION_GRAVE, true, true},
                        {CATEGORY_SEARCH, kNone, LOCATION_NONE, false, true},
                        {CATEGORY_DRAW, kNone, LOCATION_NONE, false, true},
                        {CATEGORY_TOHAND, CATEGORY_TOHAND, LOCATION_GRAVE, false, false},
                        {kNone, CATEGORY_DECKDES, LOCATION_NONE, true, true},
                        {kNone, CATEGORY_TOGRAVE, LOCATION_DECK, false, true},
                        {kNone, CATEGORY_REMOVE, LOCATION_DECK, false, false}}) {
    Board board;
    Card answer = board.Place(me, LOCATION_HAND, 14558127);
    Lure lure(board, me, TYPE_MONSTER);
    lure.effect.SetCategory(c.own).SetTarget([c](const Call& call) {
      auto declare = c.possible ? Duel::SetPossibleOperationInfo : Duel::SetOperationInfo;
      // The target function also runs as a probe that asks whether activation is possible, and
      // nothing may be declared then. Rows with kNone skip the declaration, which leaves the
      // effect's own category to be tested.
      if (!call.IsProbe() && c.declared) declare(c.declared, CardsFrom(1, me, c.places), 0);
      return true;
    });
    lure.Provoke(board, answer, c.answered);
    EXPECT_EQ(lure.Resolved(), !c.answered);
    EXPECT_EQ(answer.IsReason(REASON_DISCARD), c.answered);
    EXPECT_TRUE(lure.card.IsOnField());
  }
}

TEST(HandTraps, ANamedCardCountsInTheDeckAndTheAnswerIsOncePerTurn) {
  Board board;
  Group answers = Group::FromCards(
      {board.Place(me, LOCATION_HAND, 14558127), board.Place(me, LOCATION_HAND, 14558127)});
  // Builds an opponent's effect that declares one particular card at the given place, instead of a
  // count and a place as in the test above.
  auto naming = [&](Location place) {
    Lure lure(board, opponent, TYPE_MONSTER);
    lure.Aims({}, CATEGORY_TOHAND, TheCards(board.Place(opponent, place)));
    return lure;
  };
  naming(LOCATION_GRAVE).Provoke(board, answers[0], false);
  Lure negated = naming(LOCATION_DECK);
  // The cost disables the lure's card, so its effect is already negated when the answer could
  // come. Both refusals precede the success, while the turn's use is unspent; after it the second
  // copy is refused by name.
  negated.effect.SetCost([&board, card = negated.card](const Call& call) {
    if (!call.IsProbe()) board.Affect(card, EFFECT_DISABLE);  // negated once it is activated
    return true;
  });
  negated.Provoke(board, answers[0], false);
  naming(LOCATION_DECK).Provoke(board, answers[0], true);
  naming(LOCATION_DECK).Provoke(board, answers[1], false);
}

TEST(HandTraps, AnotherFairyPaysForTheNegation) {
  struct Case {
    Passcode code;
    Player by;
    CardType type;
    Race partner;
    bool answered;
  };
  // The refused rows of the first code break one condition at a time: a Fairy as partner, the
  // opponent as activator, a monster effect. The second code answers a Spell but not a Trap.
  for (const Case& c : {Case{17266660, opponent, TYPE_MONSTER, RACE_FAIRY, true},
                        {17266660, opponent, TYPE_MONSTER, RACE_FIEND, false},
                        {17266660, me, TYPE_MONSTER, RACE_FAIRY, false},
                        {17266660, opponent, kQuickSpell, RACE_FAIRY, false},
                        {21074344, opponent, kQuickSpell, RACE_FAIRY, true},
                        {21074344, opponent, TYPE_TRAP, RACE_FAIRY, false}}) {
    Board board;
    Card answer = board.Place(me, LOCATION_HAND, c.code);
    Card partner = board.Place(me, LOCATION_HAND, {.race = c.partner});
    Lure lure(board, c.by, c.type);
    lure.Provoke(board, answer, c.answered);
    EXPECT_EQ(!lure.Resolved() && lure.card.IsReason(REASON_DESTROY), c.answered);
    // The comparison is exact: REASON_COST without REASON_DISCARD beside it, so both cards are
    // sent and not discarded. If the answer is refused, neither is paid.
    for (Card paid : {answer, partner}) EXPECT_EQ(paid.GetReason() == REASON_COST, c.answered);
  }
}

TEST(HandTraps, TheNormalMonstersAllyNegatesOnlyIfItArrives) {
  for (bool arrives : {true, false}) {
    Board board;
    Card answer = board.Place(me, LOCATION_HAND, 15613529);
    Lure(board, opponent, TYPE_MONSTER).Provoke(board, answer, false);
    // The lure before this met an empty field of mine and was refused. With this monster there,
    // the next one is refused because its effect is activated in the Graveyard.
    board.Place(me, LOCATION_MZONE, {.level = 5});
    Lure(board.Place(opponent, LOCATION_GRAVE)).Provoke(board, answer, false);
    Lure lure(board, opponent, TYPE_MONSTER);
    board.Activate(lure.card)
        .Respond(answer)
        .Meanwhile([&] {
          // The answer leaves the hand before it can be summoned. The negation hangs on its
          // arrival, so the lure then resolves.
          if (!arrives) Duel::SendtoGrave(answer, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(answer.IsOnField(), arrives);
    EXPECT_EQ(lure.Resolved(), !arrives);
    if (arrives) {  // once a turn by name
      Card copy = board.Place(me, LOCATION_HAND, 15613529);
      Lure(board, opponent, TYPE_MONSTER).Provoke(board, copy, false);
    }
  }
}

TEST(HandTraps, TheRevivedMonsterDrawsTheAttacksWhileItIsYours) {
  Board board({.turn_player = opponent});
  Card reviver = board.Place(me, LOCATION_MZONE, 15613529);
  Card revived = board.Place(opponent, LOCATION_GRAVE);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(reviver));
  board.ToBattlePhase().Respond(reviver).Choose({revived}).Resolve();
  EXPECT_FALSE(board.CanActivate(reviver));  // once a turn by name
  EXPECT_TRUE(revived.IsControler(me) && attacker.IsHasEffect(EFFECT_MUST_ATTACK));
  // The reviver stands on my field too, yet the revived monster is the only one that can be
  // attacked. The duty to attack ends once the opponent takes that monster back.
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.Equal(revived));
  board.Do(opponent, [&](const Call&) { Duel::GetControl(revived, opponent); }).Resolve();
  EXPECT_FALSE(attacker.IsHasEffect(EFFECT_MUST_ATTACK) || reviver.IsHasEffect(EFFECT_MUST_ATTACK));
}

TEST(HandTraps, ThePairNegatesATrapAndWhatStaysIsBanishedInTheEndPhase) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, 1697104);
  Card partner = board.Place(me, LOCATION_DECK, CARD_PSYFRAME_DRIVER);
  EXPECT_FALSE(board.CanSummon(answer));
  Lure(board, opponent, kQuickSpell).Provoke(board, answer, false);
  Lure lure(board, opponent, TYPE_TRAP);
  lure.Provoke(board, answer, true);
  EXPECT_TRUE(!lure.Resolved() && lure.card.IsReason(REASON_DESTROY));
  EXPECT_TRUE(partner.IsOnField() && answer.IsHasEffect(kNegatesTraps));
  // The partner leaves the field and returns before the End Phase. It then counts as a new card
  // and is spared, while the answer, which stayed, is banished.
  board.Destroy(opponent, partner).Resolve();
  board.SummonByEffect(partner).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(answer.IsLocation(LOCATION_REMOVED) && partner.IsOnField());
}

TEST(HandTraps, ThePairNeedsAnOpponentsTrapAnEmptyFieldOrItsLinkAndRoomForTwo) {
  struct Case {
    int monsters;
    Passcode under;
    Player by;
    bool answered;
  };
  // The Monster Zone has five places and the pair needs two: 3 + 2 = 5 fits, 4 + 2 = 6 does not.
  // CARD_PSYFRAME_LAMBDA lifts the demand for an empty field, CARD_BLUEEYES_SPIRIT forbids
  // summoning two at once, and the last row is refused because the trap is mine.
  for (const Case& c : {Case{1, 0, opponent, false},
                        {3, CARD_PSYFRAME_LAMBDA, opponent, true},
                        {4, CARD_PSYFRAME_LAMBDA, opponent, false},
                        {0, CARD_BLUEEYES_SPIRIT, opponent, false},
                        {0, 0, me, false}}) {
    Board board;
    board.Fill(me, LOCATION_MZONE, c.monsters);
    board.Place(me, LOCATION_GRAVE, CARD_PSYFRAME_DRIVER);
    if (c.under) board.Affect(me, c.under);
    Lure(board, c.by, TYPE_TRAP)
        .Provoke(board, board.Place(me, LOCATION_HAND, 1697104), c.answered);
  }
}

TEST(HandTraps, ThePartnerComesFromTheHandTheDeckOrTheGraveyard) {
  for (Location place : {LOCATION_HAND, LOCATION_DECK, LOCATION_GRAVE}) {
    Board board;
    Card answer = board.Place(me, LOCATION_HAND, 1697104);
    Card partner = board.Place(me, place, CARD_PSYFRAME_DRIVER);
    Lure(board, opponent, TYPE_TRAP).Provoke(board, answer, true);
    EXPECT_TRUE(answer.IsControler(me) && answer.IsOnField()) << +place;
    EXPECT_TRUE(partner.IsControler(me) && partner.IsOnField()) << +place;
  }
}

TEST(HandTraps, ThePairStaysAwayIfTheCardLeftTheHandMeanwhile) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, 1697104);
  Card partner = board.Place(me, LOCATION_DECK, CARD_PSYFRAME_DRIVER);
  Lure lure(board, opponent, TYPE_TRAP);
  board.Activate(lure.card)
      .Respond(answer)
      .Meanwhile([&] { Duel::SendtoGrave(answer, REASON_EFFECT); })
      .Resolve();
  // With one of the pair out of the hand the other is not summoned either, and without the summon
  // the trap is not negated.
  EXPECT_TRUE(answer.IsLocation(LOCATION_GRAVE) && partner.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(lure.Resolved());
}

TEST(HandTraps, OneOfThePairThatDidNotArriveIsNotBanished) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, 1697104);
  Card partner = board.Place(me, LOCATION_DECK, CARD_PSYFRAME_DRIVER);
  Lure lure(board, opponent, TYPE_TRAP);
  board.Activate(lure.card)
      .Respond(answer)
      .Meanwhile([&] { board.Affect(answer, EFFECT_CANNOT_SPECIAL_SUMMON); })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(lure.Resolved());
  // Unlike in the test above, the answer is still in the hand but may not be summoned. The partner
  // arrives alone, which is enough for the negation, and it alone is banished in the End Phase.
  EXPECT_TRUE(answer.IsLocation(LOCATION_HAND) && partner.IsLocation(LOCATION_REMOVED));
}

TEST(HandTraps, TheGustReturnsTheKindOfCardThatWasActivated) {
  for (CardType type : {TYPE_MONSTER, TYPE_TRAP}) {
    Board board;
    Card answer = board.Place(me, LOCATION_HAND, 12197223);
    Card set = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Lure(board, opponent, type).Provoke(board, answer, false);
    Card wind = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
    // Face-down cards fare differently by kind: this hidden monster stays on the field when
    // monsters return, but my set Trap does go back to the hand.
    Card hidden =
        board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    Lure(board, opponent, type).Provoke(board, answer, true);
    EXPECT_TRUE(answer.IsOnField() && hidden.IsOnField());
    EXPECT_EQ(wind.IsLocation(LOCATION_HAND), type == TYPE_MONSTER);
    EXPECT_EQ(set.IsLocation(LOCATION_HAND), type == TYPE_TRAP);
  }
}

TEST(HandTraps, OnlyOneGustArrivesATurn) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, 12197223);
  Card copy = board.Place(me, LOCATION_HAND, 12197223);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  Lure first(board, opponent, TYPE_MONSTER);
  board.Activate(first.card)
      .Respond(answer)
      .Inspect([&] {
        // The lure is chain link 1 and the answer link 2. The return is declared for both players'
        // fields, as it can take my cards too.
        ExpectDeclared(2, CATEGORY_SPECIAL_SUMMON, Group(answer), me);
        ExpectDeclaredFrom(2, CATEGORY_TOHAND, 1, PLAYER_ALL, LOCATION_ONFIELD);
      })
      .Resolve();
  // The first WIND monster went back to the hand. Without a new one the copy would be refused for
  // lack of it and not for its name.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  Lure(board, opponent, TYPE_MONSTER).Provoke(board, copy, false);
}

TEST(HandTraps, TheGustSurvivesOneBattleEachTurn) {
  Board board({.turn_player = opponent});
  Card gust = board.Place(me, LOCATION_MZONE, 12197223);
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 3000});
  board.Attack(attackers[0], gust).Resolve();
  EXPECT_TRUE(gust.IsOnField());
  board.Attack(attackers[1], gust).Resolve();
  EXPECT_FALSE(gust.IsOnField());
}

TEST(HandTraps, TheRevealedKindDecidesTheFateOfTheTargetingMonster) {
  for (bool by_attack : {false, true}) {
    for (CardType kind : {TYPE_MONSTER, TYPE_SPELL, TYPE_TRAP}) {
      Board board({.turn_player = opponent});
      Card answer = board.Place(me, LOCATION_HAND, 19743887);
      Card revealed = board.Place(me, LOCATION_HAND, {.type = kind});
      Card mine = board.Place(me, LOCATION_MZONE);
      Lure lure(board, opponent, TYPE_MONSTER);
      lure.Aims(mine);
      Play play = by_attack ? board.Attack(lure.card, mine) : board.Activate(lure.card);
      // A Spell leaves the attacker able to go on, and since the summon changed the number of my
      // monsters, the opponent is asked about a replay. Turned to Defense Position or banished, it
      // attacks no more and the question does not come.
      Play& answered = play.Respond(answer).Yes();
      (by_attack && kind == TYPE_SPELL ? answered.By(opponent).No() : answered)
          .Resolve();  // no replay
      EXPECT_TRUE(answer.IsOnField() && board.WasShown(revealed));
      EXPECT_EQ(lure.card.GetPosition() == POS_FACEUP_DEFENSE, kind == TYPE_MONSTER);
      EXPECT_EQ(lure.card.GetAttack(), kind == TYPE_SPELL ? 2000 : 1000);
      EXPECT_EQ(lure.card.IsLocation(LOCATION_REMOVED), kind == TYPE_TRAP);
    }
  }
}

// My attacked monster, which the opponent owns, returns to their hand as the cost of its own
// trigger: it was still my monster that the attack targeted, and the revealer answers the attacker.
TEST(HandTraps, TheRevealerAnswersAnAttackOnAMonsterThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_HAND, 19743887);
  Card revealed = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  Card mine = board.Place(me, LOCATION_MZONE, {}, {.owner = opponent});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.MovesItselfOn(mine, EVENT_BE_BATTLE_TARGET, Cost::SelfToHand, /*forced=*/true);
  board.Attack(attacker, mine).Respond(answer).Yes().Resolve();
  ASSERT_TRUE(mine.IsLocation(LOCATION_HAND) && mine.IsControler(opponent));
  EXPECT_TRUE(answer.IsOnField() && board.WasShown(revealed));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_REMOVED));
}

// A Spell may always be revealed, but it cannot double the ATK of a monster turned face-down
// meanwhile: the monster has its own ATK once flipped.
TEST(HandTraps, TheRevealerDoublesNoFacedownMonster) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_HAND, 19743887);
  Card revealed = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card mine = board.Place(me, LOCATION_MZONE);
  Lure lure(board, opponent, TYPE_MONSTER);
  lure.Aims(mine);
  board.Activate(lure.card)
      .Respond(answer)
      .Meanwhile([&] { Duel::ChangePosition(lure.card, POS_FACEDOWN_DEFENSE); })
      .Yes()
      .Resolve();
  EXPECT_TRUE(answer.IsOnField() && board.WasShown(revealed));
  board.ChangePosition(opponent, lure.card, POS_FACEUP_ATTACK).Resolve();
  // Had the doubling been applied and outlasted the flip, this would read 2000.
  EXPECT_EQ(lure.card.GetAttack(), 1000);
}

// What befalls the opponent's monster while the revealer waits, a Trap in the hand: turned
// face-down and up again, or taken, it is still the monster of the effect or of the battle and is
// banished; banished and returned, it is a new card, and nothing is asked after the summon.
TEST(HandTraps, TheRevealerActsOnlyOnTheMonsterItAnswered) {
  struct Case {
    bool by_attack;
    WhileItWaits meanwhile;
    bool banished;
  };
  for (Case row : {Case{false, kTurnedFaceDownAndUp, true},
                   {false, kTaken, true},
                   {false, kBanishedAndReturned, false},
                   {true, kTurnedFaceDownAndUp, true},
                   {true, kBanishedAndReturned, false}}) {
    SCOPED_TRACE(testing::Message() << row.meanwhile.what << (row.by_attack ? " attack" : ""));
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, LOCATION_HAND, 19743887);
    Card revealed = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
    Card mine = board.Place(me, LOCATION_MZONE);
    Lure lure(board, opponent, TYPE_MONSTER);
    lure.Aims(mine);
    Play play = row.by_attack ? board.Attack(lure.card, mine) : board.Activate(lure.card);
    // Yes is scripted only where the question about revealing has to come, that is where the
    // monster is still the one answered. The summon takes place in the other rows as well.
    Play& answered = play.Respond(answer).Meanwhile([&] { row.meanwhile.befalls(lure.card); });
    (row.banished ? answered.Yes() : answered).Resolve();
    EXPECT_TRUE(answer.IsOnField());
    EXPECT_EQ(board.WasShown(revealed), row.banished);
    EXPECT_EQ(lure.card.IsLocation(LOCATION_REMOVED), row.banished);
  }
}

// What may follow the summon is declared of the opponent's monster, for the player.
TEST(HandTraps, TheRevealerDeclaresWhatMayBefallTheTargetingMonster) {
  for (bool link : {false, true}) {
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, LOCATION_HAND, 19743887);
    Card mine = board.Place(me, LOCATION_MZONE);
    CardType kind = TYPE_EFFECT | (link ? TYPE_LINK : TYPE_NONE);
    Lure aimed(board.Place(opponent, LOCATION_MZONE, {.type = kind, .attack = 1500}));
    aimed.Aims(mine);
    board.Activate(aimed.card)
        .Respond(answer)
        .Inspect([&] {
          auto possible = [](Category category) {
            return Duel::GetPossibleOperationInfo(2, category);
          };
          ExpectDeclared(2, CATEGORY_SPECIAL_SUMMON, Group(answer), me);
          // A Link Monster has no Defense Position, so no change of position is declared for it.
          // ASSERT stops the lambda on a mismatch, before the value is read below.
          ASSERT_EQ(possible(CATEGORY_POSITION).has_value(), !link);
          for (Category category : {CATEGORY_POSITION, CATEGORY_ATKCHANGE, CATEGORY_REMOVE}) {
            std::optional<OperationInfo> info = possible(category);
            if (!info) continue;
            EXPECT_TRUE(info->cards.Equal(Group(aimed.card)));
            EXPECT_EQ(info->count, 1);
            EXPECT_EQ(info->player, me);
          }
          // Doubling 1500 adds 1500, so the declared amount is the monster's current ATK.
          EXPECT_EQ(possible(CATEGORY_ATKCHANGE)->param, aimed.card.GetAttack());
          if (!link) {
            EXPECT_EQ(possible(CATEGORY_POSITION)->param, POS_FACEUP_DEFENSE);
          }
          EXPECT_EQ(possible(CATEGORY_REMOVE)->param, 0);
        })
        .Resolve();
  }
}

TEST(HandTraps, OnlyOneRevealerArrivesATurn) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_HAND, 19743887);
  Card copy = board.Place(me, LOCATION_HAND, 19743887);
  Card mine = board.Place(me, LOCATION_MZONE);
  Lure first(board, opponent, TYPE_MONSTER), second(board, opponent, TYPE_MONSTER);
  first.Aims(mine);
  second.Aims(mine);
  // The copy is a monster in the hand that could be revealed, so the question comes and No
  // declines it. The summon still uses up the turn's arrival, and the copy cannot follow.
  board.Activate(first.card).Respond(answer).No().Resolve();
  EXPECT_TRUE(answer.IsOnField());
  second.Provoke(board, copy, false);
}

TEST(HandTraps, NothingIsAskedWithoutACardOfAUsableKind) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, 19743887);
  board.Place(me, LOCATION_HAND);
  // A card that is already public cannot be revealed, which rules out this Spell. The monster
  // beside it would change a battle position, which a Link Monster cannot do. Against the Link
  // Monster no answer about revealing is scripted, and the summon happens all the same.
  board.Affect(board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL}), EFFECT_PUBLIC);
  Lure selfish(board, opponent, TYPE_MONSTER);
  // The lure targets itself and no card of mine, so the answer is refused.
  selfish.Aims(selfish.card);
  selfish.Provoke(board, answer, false);
  Lure link(board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1}));
  link.Aims(board.Place(me, LOCATION_MZONE));
  board.Activate(link.card).Respond(answer).Resolve();
  EXPECT_TRUE(answer.IsOnField());
}

TEST(HandTraps, TheFetcherArrivesOnAnAttackAndWeakensTheAttacker) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_HAND, 14965712);
  Card wanted = board.Place(me, LOCATION_GRAVE, {.attack = 300, .defense = 200});
  // Differs from the wanted monster in DEF, 300 against 200, and is no candidate: no choice
  // between the two is scripted.
  board.Place(me, LOCATION_DECK, {.attack = 300, .defense = 300});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  // The attack begins with no monster on my field. The fetcher's arrival changes that, so the
  // opponent is asked about a replay and says Yes. The second Respond uses the fetcher again, now
  // from the field.
  board.Attack(attacker)
      .Respond(answer)
      .By(opponent)
      .Yes()
      .Respond(answer)
      .Option(aux::Stringid(14965712, 3))
      .Yes()
      .Resolve();
  EXPECT_TRUE(answer.IsOnField() && wanted.IsOnField());
  EXPECT_TRUE(attacker.IsReason(REASON_BATTLE));
}

TEST(HandTraps, OnlyOneFetcherArrivesATurn) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_HAND, 14965712);
  Card copy = board.Place(me, LOCATION_HAND, 14965712);
  // This arrival answers an effect, and the next chance is an attack. The limit covers both
  // events, so the copy must not be offered.
  Lure(board, opponent, TYPE_MONSTER).Provoke(board, answer, true);
  EXPECT_TRUE(answer.IsOnField());
  board.Attack(board.Place(opponent, LOCATION_MZONE), answer).NeverOffering(copy).Resolve();
}

TEST(HandTraps, WithoutRoomTheFetcherSearchesOnceForBothEvents) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_HAND, 14965712);
  // Four monsters and the fetcher itself make five, so the field is full when it searches and the
  // card found goes to the hand.
  board.Fill(me, LOCATION_MZONE, 4);
  Card wanted = board.Place(me, LOCATION_DECK, CARD_DARK_MAGICIAN);
  board.Place(me, LOCATION_DECK, CARD_DARK_MAGICIAN);
  Lure(board.Place(opponent, LOCATION_GRAVE)).Provoke(board, answer, true);
  // From the hand, an effect in the Graveyard could be answered, but on the field the fetcher does
  // not react to one. Its use is still unspent and goes to the next lure, on the field. The attack
  // at the end finds it spent, though another target is left in the Deck.
  Lure(board.Place(opponent, LOCATION_GRAVE)).Provoke(board, answer, false);
  Lure lure(board, opponent, TYPE_MONSTER);
  board.Activate(lure.card).Respond(answer).Choose(wanted).Yes().Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_EQ(lure.card.GetAttack(), 0);
  board.Attack(lure.card, answer).NeverOffering(answer).Resolve();
}

TEST(HandTraps, TheShieldKeepsATargetedFiendAndItsFieldEffectsForTheTurn) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, 1035143);
  Card spell = board.Place(me, LOCATION_DECK, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  Card fiend = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FIEND});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  Lure lure(board, opponent, TYPE_MONSTER);
  // The third target is neither a Fiend nor a Fusion Monster and has to be missing from the offer.
  lure.Aims(Group::FromCards({fiend, other, board.Place(me, LOCATION_MZONE)}));
  board.Activate(lure.card).Respond(answer).Offering({fiend, other}).Choose(fiend).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));  // a cost starts no search
  board.Destroy(opponent, fiend).Resolve();
  ASSERT_TRUE(fiend.IsOnField());

  Lure on_field(fiend);
  // The fiend tributes itself as the cost, so its effect is activated on the field but resolves
  // with the fiend in the Graveyard. The attempt to negate chain link 1 still fails. The next lure
  // is activated in the Graveyard itself, where the protection does not reach.
  on_field.effect.SetCost(Cost::SelfTribute);
  board.Activate(fiend).Meanwhile([] { Duel::NegateEffect(1); }).Resolve();
  EXPECT_TRUE(on_field.Resolved());
  Lure in_grave(fiend);
  board.Activate(fiend).Meanwhile([] { Duel::NegateEffect(1); }).Resolve();
  EXPECT_FALSE(in_grave.Resolved());
}

// The shield is for both players: it holds for the monster's field effects under the opponent too.
TEST(HandTraps, TheShieldedMonsterKeepsItsFieldEffectsUnderTheOpponentsControl) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, 1035143);
  Card fiend = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FIEND});
  Lure lure(board, opponent, TYPE_MONSTER);
  lure.Aims(Group(fiend));
  board.Activate(lure.card).Respond(answer).Resolve();
  board.Do(opponent, [&](const Call&) { Duel::GetControl(fiend, opponent); }).Resolve();
  ASSERT_TRUE(fiend.IsControler(opponent));
  // The same attempt at negation as in the test above fails again, now with the opponent as
  // controller.
  Lure taken(fiend);
  board.Activate(fiend).Meanwhile([] { Duel::NegateEffect(1); }).Resolve();
  EXPECT_TRUE(taken.Resolved());
}

// A target turned face-down before the shield resolves is not shielded once flipped.
TEST(HandTraps, TheShieldKeepsNoMonsterTurnedFaceDown) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, 1035143);
  Card fiend = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FIEND});
  Lure lure(board, opponent, TYPE_MONSTER);
  lure.Aims(Group(fiend));
  board.Activate(lure.card)
      .Respond(answer)
      .Meanwhile([&] { Duel::ChangePosition(fiend, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, fiend, POS_FACEUP_ATTACK).Resolve();
  // A shielded fiend survives this same destruction in an earlier test, so the turn face-down
  // makes the difference.
  board.Destroy(opponent, fiend).Resolve();
  EXPECT_FALSE(fiend.IsOnField());
}

TEST(HandTraps, TheShieldAnswersAnAttackOnAFusionMonster) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_HAND, 1035143);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  // Two attackers, because the first spends its attack on an ordinary monster, where the answer
  // must not be offered.
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 2000});
  board.Attack(attackers[0], board.Place(me, LOCATION_MZONE)).NeverOffering(answer).Resolve();
  board.Attack(attackers[1], fusion).Respond(answer).Resolve();
  EXPECT_TRUE(fusion.IsOnField());
}

TEST(HandTraps, SentFromTheHandByAnEffectTheShieldSearches) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, 1035143);
  Card copy = board.Place(me, LOCATION_HAND, 1035143);
  Card spell = board.Place(me, LOCATION_GRAVE, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  // A second target in the Deck makes Choose a real choice and leaves one for the copy, whose
  // refusal at the end is thus due to the limit by name.
  board.Place(me, LOCATION_DECK, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  board.Destroy(opponent, shield).Trigger(shield).Choose(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
}

}  // namespace
