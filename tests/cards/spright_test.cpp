/*
 * Tests four cards built around monsters whose Level, Rank or Link Rating is 2: two that summon
 * themselves from the hand, a Spell that summons from the Deck, and a Link Monster. Tables of
 * cases set each valid partner, Tribute or target against near misses, with a fresh Board for each
 * row so that once-per-turn limits do not carry over. Where a refusal is expected, the other
 * requirements are usually met on purpose, so that the refusal points to the rule under test.
 * Plays are chained and take effect at Resolve.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kNegator = 2311090, kSearcher = 13533678, kSpell = 15443125, kLink = 27381364;

const Plain kLevel2 = {.level = 2};
// The level field holds the Rank of an Xyz Monster and the Link Rating of a Link Monster, so these
// three differ in kind while sharing the number 2.
const Plain kRank2 = {.type = TYPE_XYZ, .level = 2};
const Plain kLink2 = {
    .type = TYPE_LINK, .level = 2, .markers = LINK_MARKER_LEFT | LINK_MARKER_RIGHT};

// The searcher comes out beside a Level 2 or Rank 2 monster, the negator beside a Level 2 or Link 2
// monster; a face-down Level 2 monster or a Level 3 one helps neither.
TEST(Spright, HandProceduresNeedTheirRating) {
  struct Case {
    Passcode card;
    Plain partner;
    Position position;
    bool offered;
  } cases[] = {
      {kSearcher, kLevel2, POS_FACEUP_ATTACK, true},
      {kSearcher, kRank2, POS_FACEUP_ATTACK, true},
      {kSearcher, kLink2, POS_FACEUP_ATTACK, false},
      {kNegator, kLevel2, POS_FACEUP_ATTACK, true},
      {kNegator, kRank2, POS_FACEUP_ATTACK, false},
      {kNegator, kLink2, POS_FACEUP_ATTACK, true},
      {kNegator, kLevel2, POS_FACEDOWN_DEFENSE, false},
      {kSearcher, {.level = 3}, POS_FACEUP_ATTACK, false},
  };
  for (const Case& c : cases) {
    Board board;
    board.Place(me, LOCATION_MZONE, c.partner, {.position = c.position});
    // The streamed pointer difference is the index of the row, which tells a failure in one case
    // from the others.
    EXPECT_EQ(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, c.card)), c.offered)
        << &c - cases;
  }
}

TEST(Spright, HandProceduresOncePerTurnByNameAndWithRoom) {
  for (Passcode card : {kSearcher, kNegator}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kLevel2);
    Card first = board.Place(me, LOCATION_HAND, card);
    Card second = board.Place(me, LOCATION_HAND, card);
    board.SpecialSummon(first).Resolve();
    // The later checks need this copy on the field, both for the limit by name and for the count
    // of occupied zones, so the test stops here if it did not arrive.
    ASSERT_TRUE(first.IsLocation(LOCATION_MZONE)) << card;
    // The Level 2 partner is still there and zones are free, so it is the first copy's summon that
    // blocks the second.
    EXPECT_FALSE(board.CanSpecialSummon(second)) << card;
    // Two turn ends lead back to my own turn, where the limit has been reset.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanSpecialSummon(second)) << card;
    // The partner, the first copy and these 3 fill all five Main Monster Zones. The partner
    // requirement still holds, so only room is lacking.
    board.Fill(me, LOCATION_MZONE, 3);
    EXPECT_FALSE(board.CanSpecialSummon(second)) << card;
  }
}

// Any Special Summon searches a Spright Spell or Trap, once per turn by name.
TEST(Spright, TheSearcherAddsASprightSpellOrTrap) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SPRIGHT}});
  // Two near misses: this card belongs to the set but is not a Spell or Trap, and the next is a
  // Trap outside the set. Offering must list neither.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_SPRIGHT}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card spare = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SPRIGHT}});
  board.SummonByEffect(searcher).Trigger(searcher).Offering({trap, spare}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(trap, opponent));
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  // The spare Spell is still in the Deck, so the second copy has something to find and is held
  // back by the limit alone.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(spare.IsLocation(LOCATION_DECK));

  // Summoned in the middle of an effect that goes on, it still searches.
  Board delayed;
  Card third = delayed.Place(me, LOCATION_HAND, kSearcher);
  Card spell = delayed.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SPRIGHT}});
  Card after = delayed.Place(me, LOCATION_HAND);
  // The summon is not the last thing to happen here. A trigger that had to follow its event
  // immediately would miss its timing, so this pins down that the search does not.
  delayed.SummonAmidEffect(third, after).Trigger(third).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

// Life Points fall by the printed ATK, not by the current one, and not at all for 0 ATK; the lock
// to monsters rated 2 follows either way and outlasts the card.
TEST(Spright, TheSpellSummonsFromTheDeckAtItsPrintedAttack) {
  for (int attack : {1200, 0}) {
    Board board;
    // Every monster of mine gains 700, which separates printed from current ATK. A printed 1200
    // stands at 1900 on the field and must cost 1200, leaving 6800; a printed 0 stands at 700 and
    // must cost nothing.
    board.Affect(me, EFFECT_UPDATE_ATTACK, 700);
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    Card monster = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SPRIGHT}, .attack = attack});
    // A second candidate makes the choice a real one. It also stays in the Deck, so that the
    // second copy of the Spell, refused below, does not lack a target.
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_SPRIGHT}, .level = 2});
    board.Activate(spell).Choose({monster}).Resolve();
    ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(monster.IsControler(me));
    EXPECT_EQ(Duel::GetLP(me), 8000 - attack);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));
    // The monster just summoned has the same default Level as this refused one, so the lock must
    // begin only after the Spell's own summon; earlier, it would block it.
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kRank2)));
  }
}

TEST(Spright, TheSpellLocksEvenWhenNothingArrives) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card monster = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SPRIGHT}});
  // The only monster the Spell could summon leaves the Deck after activation. No Life Points are
  // lost without a summon, but the lock still begins.
  board.Activate(spell).Meanwhile([&] { Duel::SendtoGrave(monster, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kLink2)));
}

// Tributing a Level 2 monster negates only; a Rank 2 or Link 2 monster lets the card be destroyed
// too, if the player wants.
TEST(Spright, TheNegatorAnswersTheOpponentsSpellsAndTraps) {
  // Says how the player is expected to react to the offer to destroy. With kNotAsked no answer is
  // added to the play, because negating after a Level 2 Tribute brings no such question.
  enum Answer { kNotAsked, kNo, kYes };
  struct Case {
    Plain tributed;
    Answer answer;
    bool destroyed;
  } cases[] = {{kLevel2, kNotAsked, false}, {kRank2, kYes, true}, {kLink2, kNo, false}};
  for (const Case& c : cases) {
    Board board;
    Card negator = board.Place(me, LOCATION_MZONE, kNegator);
    Card tributed = board.Place(me, LOCATION_MZONE, c.tributed);
    // Remains on the field after the Tribute, so the second Trap below meets a negator that can
    // still pay and is silent because it was already used this turn.
    board.Place(me, LOCATION_MZONE, kLevel2);
    // Gaining 100 makes the negation visible: the opponent stays at 8000 instead of reaching 8100.
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    Play play = board.Activate(trap).Respond(negator).Choose({tributed});
    // The answer is recorded in play itself, so the returned chain can be dropped. It has to be
    // added before Resolve runs the play.
    if (c.answer == kYes) (void)play.Yes();
    if (c.answer == kNo) (void)play.No();
    play.Resolve();
    EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE)) << &c - cases;
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << &c - cases;
    // A used Trap goes to the Graveyard whether or not it is destroyed, so its location would
    // prove nothing; the reason for its move does.
    EXPECT_EQ(trap.IsReason(REASON_DESTROY), c.destroyed) << &c - cases;
    Card again = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    board.Activate(again).NeverOffering(negator).Resolve();
  }
}

// The negated Trap that was banished and returned while the negation waited is a new card: the
// effect is still negated, but the player is not asked, and the card is not destroyed.
TEST(Spright, TheNegatorDestroysNoTrapThatLeftAndCameBack) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  // Rank 2 on purpose: after a Level 2 Tribute the card would not be destroyed anyway, and the
  // test would show nothing.
  Card tributed = board.Place(me, LOCATION_MZONE, kRank2);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(trap)
      .Respond(negator)
      .Choose({tributed})
      .Meanwhile([&] { BanishAndReturn(trap); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_FALSE(trap.IsReason(REASON_DESTROY));
}

// It cannot Tribute itself, and it answers neither a monster effect of the opponent's nor a Trap of
// its own player's.
TEST(Spright, TheNegatorsNearMisses) {
  {
    Board board;
    // The negator is alone on its side, so the one monster it could Tribute would be itself.
    Card negator = board.Place(me, LOCATION_MZONE, kNegator);
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    board.Activate(trap).NeverOffering(negator).Resolve();
  }
  {
    Board board;
    Card negator = board.Place(me, LOCATION_MZONE, kNegator);
    // The cost can be paid here, which leaves the kind of effect and the player who activated it
    // as the grounds for silence.
    board.Place(me, LOCATION_MZONE, kLevel2);
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
    Card own = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
    board.Activate(quick).NeverOffering(negator).Resolve();
    board.Activate(own).NeverOffering(negator).Resolve();
  }
}

TEST(Spright, TheLinkRevivesLevel2OrMoreWhenTheOpponentHasAMonster) {
  // Without an opposing monster only Level 2 can be revived. With one, Rank 2 and Link 2 qualify
  // as well, but a Level 3 monster never does.
  struct Case {
    Plain grave;
    bool opposed;
    bool offered;
  } cases[] = {
      {kLevel2, false, true}, {kRank2, false, false}, {kLink2, false, false},
      {kRank2, true, true},   {kLink2, true, true},   {{.level = 3}, true, false},
  };
  for (const Case& c : cases) {
    Board board;
    Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
    Card grave = board.Place(me, LOCATION_GRAVE, c.grave);
    if (c.opposed) board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanActivate(link), c.offered) << &c - cases;
    // Rows without an offer end here; the rest go on to resolve the revival and check the limit.
    if (!c.offered) continue;
    board.Activate(link).Choose(grave).Resolve();
    EXPECT_TRUE(grave.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(grave.IsControler(me));
    // A fresh Level 2 target, so that the second activation fails because the effect was used and
    // not because the Graveyard is empty.
    board.Place(me, LOCATION_GRAVE, kLevel2);
    EXPECT_FALSE(board.CanActivate(link));
  }
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  board.Place(me, LOCATION_GRAVE, kLevel2);
  // The target and the unused effect are both in place; only the phase has changed, which shows
  // that the effect belongs to the Main Phase.
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(Spright, TheLinkIsNoLinkMaterialOnItsSummoningTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card a = board.Place(me, LOCATION_MZONE, kLevel2);
  Card b = board.Place(me, LOCATION_MZONE, {.level = 3});
  // With a second Level 3 monster, the materials have to be chosen rather than taken as the only
  // pair.
  board.Place(me, LOCATION_MZONE, {.level = 3});
  EXPECT_TRUE(board.CanSpecialSummon(link));
  board.SpecialSummon(link).Choose({a, b}).Resolve();
  ASSERT_TRUE(link.IsLinkSummoned());
  // The ban belongs to the turn of the summon, so the same question is answered the other way once
  // that turn has ended.
  EXPECT_FALSE(link.IsCanBeLinkMaterial());
  board.EndTurn().Resolve();
  EXPECT_TRUE(link.IsCanBeLinkMaterial());

  Board without;
  Card other = without.Place(me, LOCATION_EXTRA, kLink);
  // Two Level 3 monsters are enough in number but include none rated 2, so the Link Summon is
  // refused. The pair above had one Level 2 monster and was accepted.
  without.Place(me, LOCATION_MZONE, {.level = 3});
  without.Place(me, LOCATION_MZONE, {.level = 3});
  EXPECT_FALSE(without.CanSpecialSummon(other));
}

// The opponent cannot target the monster it points to, but can target another; its own player can.
TEST(Spright, TheLinkShieldsTheMonstersItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  // From this Extra Monster Zone the Link Monster points to sequence 0 and not to sequence 4, so
  // the two monsters differ only in whether they are covered.
  Card pointed = board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  Card apart = board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  // The Link Monster is itself on the list: it protects what it points to, not itself. The monster
  // it points to is missing from it.
  board.Activate(trap).Offering({link, apart}).Choose(apart).Resolve();
  EXPECT_TRUE(apart.IsLocation(LOCATION_GRAVE));
  Card own = board.PlaceQuick(me, TYPE_TRAP, action::DestroyTarget(Yours(LOCATION_MZONE)));
  // The other monster was destroyed above, which leaves these two. The covered one is now offered,
  // because its own player is doing the targeting.
  board.Activate(own).Offering({link, pointed}).Choose(pointed).Resolve();
  EXPECT_TRUE(pointed.IsLocation(LOCATION_GRAVE));
}

TEST(Spright, TheSpellWorksInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  // Starts on the field, since a Spell cannot be activated from the hand during the opponent's
  // turn.
  Card spell = board.Place(me, LOCATION_SZONE, kSpell);
  Card monster = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SPRIGHT}, .level = 2});
  board.Activate(spell).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// What the searcher and the Spell take from the Deck is chosen at resolution and declared for no
// player: here they are the opponent's.
TEST(Spright, TheSearchersAndTheSpellsCardsAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SPRIGHT}});
    // Inspect looks at the chain after the trigger has been activated and before a card is chosen,
    // while the declaration can still be read. One card from the Deck is announced, with PLAYER_0
    // in place of the opponent, who owns it.
    board.SummonByEffect(searcher)
        .Trigger(searcher)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_SPRIGHT}});
  board.Activate(spell)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
