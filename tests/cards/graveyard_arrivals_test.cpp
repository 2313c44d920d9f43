/*
 * Plays out cards whose effects start when they reach the Graveyard or are banished, and checks
 * which mover, origin, reason and turn make them answer. A test lays cards on a Board, moves one
 * by Send, Destroy, Tribute or Banish, and scripts the players' answers on the Play that comes
 * back. Resolve then carries everything out, so positions, ATK, LP and hand counts are read only
 * after it. Each row of a table gets a Board of its own, so that no spent count or stray card
 * reaches the next row. Where a test stays on one Board, the order of its moves matters, as later
 * checks rely on counts used up earlier.
 */
#include "board.h"

namespace {

constexpr Passcode kFacedownRedraw = 10489311, kFacedownRecruiter = 10813327, kTurnEnder = 11021521,
                   kDiscardDraw = 11324436, kAlwaysBack = 11548522, kHandBurn = 12160911,
                   kTurnOrReturn = 12467005, kWaterBoost = 13314457, kTokens = 15341821,
                   kInsectSearch = 17535764, kLowBoost = 17932494, kFacedownLoss = 1804528,
                   kTwiceRevived = 18789533, kBanishedRevival = 20295753, kTrapFromHand = 21593977,
                   kWindSearch = 24384095, kThreeNamed = 24643836, kSpellcasters = 25280974,
                   kInsectCaller = 26185991, kLockedSearch = 26202165, kZeroCaller = 27971137,
                   kHandBack = 28143906;
// The three names that kThreeNamed adds as one set. Decks in its test are built from these by
// index, so that a name can be repeated or left out.
constexpr Passcode kNamed[] = {12482652, 42941100, 79335209};

// The face-down cases pass this to Place. Left out, the monster lies face-up, which is how the
// face-up counterparts are made.
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

// Sends the card to the Graveyard by an effect of `by`'s, with the reasons given.
Play Send(Board& board, Player by, Card card, Reason reason = REASON_EFFECT) {
  // The card and the reason are captured by value, because the operation may run after this
  // function has returned and its parameters are gone.
  return board.Do(by, [card, reason](const Call&) { Duel::SendtoGrave(card, reason); });
}

// Tests read this before the move and compare the difference, so they do not depend on how many
// cards the hand starts with.
int HandOf(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

// The card goes back to the Deck and the hand grows by one only when a face-down copy is destroyed
// by the opponent's effect. Each later row changes exactly one of those three conditions from the
// first row.
TEST(GraveyardArrivals, TheFacedownCardsAnswerOnlyTheOpponentsEffects) {
  struct Case {
    Position position;
    Player by;
    bool destroyed, answered;
  };
  const Case cases[] = {
      {POS_FACEDOWN_DEFENSE, opponent, true, true},
      {POS_FACEDOWN_DEFENSE, opponent, false, false},  // sent, not destroyed
      {POS_FACEDOWN_DEFENSE, me, true, false},
      {POS_FACEUP_ATTACK, opponent, true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message()
                 << row.position << " " << (row.by == me) << " " << row.destroyed);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kFacedownRedraw, {.position = row.position});
    int hand = HandOf(me);
    if (row.destroyed) {
      board.Destroy(row.by, card).Resolve();
    } else {
      Send(board, row.by, card).Resolve();
    }
    EXPECT_EQ(card.IsLocation(LOCATION_DECK), row.answered);
    // The card left from the field, so the hand loses nothing: it stands at hand + 1 when the
    // effect answered and at hand when it did not.
    EXPECT_EQ(HandOf(me), hand + (row.answered ? 1 : 0));
  }
}

TEST(GraveyardArrivals, TheFacedownRecruiterSummonsFromTheDeckOrExtraDeckWhenSentOrBanished) {
  for (bool banished : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kFacedownRecruiter, kSet);
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    board.Place(me, LOCATION_DECK, {.level = 8});
    // Both ways off the field run as the opponent's effect, so the two rounds differ only in where
    // the card goes.
    Play move = board.Do(opponent, [card, banished](const Call&) {
      if (banished) {
        Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
      } else {
        Duel::SendtoGrave(card, REASON_EFFECT);
      }
    });
    (void)move.Trigger(card).Choose(fusion);
    // Trigger and Choose script the very Play they are called on, so their result can be dropped
    // and move still holds both answers here.
    move.Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(fusion.IsControler(me));
  }
  Board board;
  // Gives the effect a monster to find, so that the refusals below come from who moved the card,
  // its position or the player's answer, not from an empty Deck.
  board.Place(me, LOCATION_DECK);
  Card card = board.Place(me, LOCATION_MZONE, kFacedownRecruiter, kSet);
  Send(board, me, card).Resolve();  // my own effect: not offered
  Card faceup = board.Place(me, LOCATION_MZONE, kFacedownRecruiter);
  Send(board, opponent, faceup).Resolve();
  Card declined = board.Place(me, LOCATION_MZONE, kFacedownRecruiter, kSet);
  Send(board, opponent, declined).Decline(declined).Resolve();
  // All three copies have left the field, so a count of zero shows that none of the three sends
  // led to a summon.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

TEST(GraveyardArrivals, TheFacedownRecruiterIsNotOfferedWithNothingToSummon) {
  // With a starting Deck of no cards, the Spell placed below is the only card in it and there is
  // no monster to summon.
  Board board({.deck = 0});
  Card card = board.Place(me, LOCATION_MZONE, kFacedownRecruiter, kSet);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Send(board, opponent, card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

// The turn ends only when it is the opponent's turn and the opponent's effect sent the card. The
// second row changes whose turn it is, the third who sends.
TEST(GraveyardArrivals, SentByTheOpponentInTheirTurnItEndsTheirTurn) {
  for (auto [turn_player, by, ended] :
       {std::tuple(opponent, opponent, true), {me, opponent, false}, {opponent, me, false}}) {
    Board board({.turn_player = turn_player});
    Card card = board.Place(me, LOCATION_MZONE, kTurnEnder);
    // The monster is in the turn player's hand, because whether it can be summoned shows if that
    // player still has a Main Phase.
    Card monster = board.Place(turn_player, LOCATION_HAND);
    Send(board, by, card).Resolve();
    EXPECT_EQ(board.CanSummon(monster), !ended);  // no Main Phase left
    EXPECT_EQ(board.CanEnterBattlePhase(), !ended);
    // This asks about the opponent in every row, also where the turn is mine, so it shows there
    // that the opponent was not given the restriction either.
    EXPECT_EQ(static_cast<bool>(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_BP)), ended);
  }

  // Taken by the opponent first, it is no longer its owner's card when they send it.
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kTurnEnder);
  Card monster = board.Place(opponent, LOCATION_HAND);
  board.Do(opponent, [card](const Call&) { Duel::GetControl(card, opponent); }).Resolve();
  // Stops the test if control did not pass. Otherwise the send below would repeat the first row of
  // the table, where the effect is expected.
  ASSERT_TRUE(card.IsControler(opponent));
  Send(board, opponent, card).NeverOffering(card).Resolve();
  EXPECT_TRUE(board.CanSummon(monster) && board.CanEnterBattlePhase());
}

// The drawing card needs both the opponent's effect and a discard, and each of its other rows
// drops one of the two. The burning card answers the opponent's effect without a discard, taking
// 8000 LP to 6000.
TEST(GraveyardArrivals, TheHandCardsAnswerTheOpponentsEffects) {
  struct Case {
    Passcode code;
    Player by;
    Reason reason;
    int drawn, opponents_lp;
  };
  const Case cases[] = {
      {kDiscardDraw, opponent, REASON_EFFECT | REASON_DISCARD, 2, 8000},
      {kDiscardDraw, me, REASON_EFFECT | REASON_DISCARD, 0, 8000},
      {kDiscardDraw, opponent, REASON_EFFECT, 0, 8000},
      {kHandBurn, opponent, REASON_EFFECT, 0, 6000},
      {kHandBurn, me, REASON_EFFECT | REASON_DISCARD, 0, 8000},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.code << " " << (row.by == me) << " " << row.reason);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, row.code);
    int hand = HandOf(me);
    Send(board, row.by, card, row.reason).Resolve();
    // The count was taken with the card already in the hand, so its own leaving costs one: two
    // cards drawn give hand + 1, none gives hand - 1.
    EXPECT_EQ(HandOf(me), hand - 1 + row.drawn);
    EXPECT_EQ(Duel::GetLP(opponent), row.opponents_lp);
  }
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kHandBurn);
  Send(board, opponent, card).Resolve();  // from the field
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(GraveyardArrivals, TheShufflingCardsGoBackFromWhereTheirTextSays) {
  struct Case {
    Passcode code;
    Location from;
    bool back;
  };
  const Case cases[] = {
      {kAlwaysBack, LOCATION_MZONE, true},
      {kAlwaysBack, LOCATION_DECK, true},
      {kHandBack, LOCATION_HAND, true},
      {kHandBack, LOCATION_MZONE, false},
  };
  for (const Case& row : cases) {
    Board board;
    Card card = board.Place(me, row.from, row.code);
    Send(board, me, card).Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_DECK), row.back);
  }
}

// The gain is 500 on the default ATK of 1000. For the second card the limit lies between Level 2,
// which gains, and Level 3, which does not.
TEST(GraveyardArrivals, TheBoostsReachOnlyTheirKind) {
  struct Case {
    Passcode code;
    Location from;
    Plain boosted, missed;
  };
  const Case cases[] = {
      {kWaterBoost, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER}, {.attribute = ATTRIBUTE_FIRE}},
      {kLowBoost, LOCATION_HAND, {.level = 2}, {.level = 3}},
  };
  for (const Case& row : cases) {
    Board board;
    Card card = board.Place(me, row.from, row.code);
    Card boosted = board.Place(me, LOCATION_MZONE, row.boosted);
    Card missed = board.Place(me, LOCATION_MZONE, row.missed);
    // The same kind of monster that is boosted on my side, so only its controller can explain why
    // it stays at 1000.
    Card theirs = board.Place(opponent, LOCATION_MZONE, row.boosted);
    Send(board, me, card).Resolve();
    EXPECT_EQ(boosted.GetAttack(), 1500);
    EXPECT_EQ(missed.GetAttack(), 1000);
    EXPECT_EQ(theirs.GetAttack(), 1000);
  }
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kWaterBoost);
  Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  Send(board, me, card).Resolve();  // discarded: no boost
  EXPECT_EQ(water.GetAttack(), 1000);
  Card field = board.Place(me, LOCATION_MZONE, kWaterBoost);
  Send(board, me, field).Resolve();
  board.EndTurn().Resolve();
  // An ATK of 1000 would also be seen if no boost had ever come. That this same send gives 1500 at
  // first is shown by the first row of the table above.
  EXPECT_EQ(water.GetAttack(), 1000);  // until the end of the turn
}

TEST(GraveyardArrivals, TheTurnOrReturnCardTurnsAMonsterFacedown) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kTurnOrReturn);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(opponent, LOCATION_MZONE);
  // Targeting leaves no trace in the final positions, so the watcher makes it visible: it answers
  // the targeting and its player's LP go from 8000 to 8100.
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The send is the opponent's effect while the card is mine, so By(me) hands the answers that
  // follow to me.
  Send(board, opponent, card).By(me).Trigger(card).Option(0).Choose(foe).Respond(watcher).Resolve();
  EXPECT_TRUE(foe.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(other.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
}

// Under rules where its trigger follows it, sent to the Graveyard twice by one effect it has two
// links in one chain: each does what it chose, the first turning the monster face-down though the
// second returned a Spell.
TEST(GraveyardArrivals, EachLinkOfTheTurnOrReturnCardDoesWhatItChose) {
  Board board({.mode = DUEL_MODE_MR4});
  Card card = board.Place(me, LOCATION_HAND, kTurnOrReturn);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  board
      .Do(me,
          [card](const Call&) {
            // The card has to leave the Graveyard between its two arrivals, and each BreakEffect
            // starts a new moment, so one operation yields two separate sendings.
            Duel::SendtoGrave(card, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::SendtoHand(card, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::SendtoGrave(card, REASON_EFFECT);
          })
      .Trigger(card)
      .Option(0)
      .Choose({foe})
      .Trigger(card)
      .Option(1)
      .Choose({spell})
      .Resolve();
  // A chain resolves from its last link back, so the Spell returns first and the monster is turned
  // after it. If the choice were kept once for the card, the second would overwrite the first and
  // the monster would stay face-up.
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(foe.IsLocation(LOCATION_MZONE) && foe.IsPosition(POS_FACEDOWN_DEFENSE));
}

TEST(GraveyardArrivals, TheReturnedCardsNameIsLockedForTheTurnButNotItsEffects) {
  // It is the opponent's turn because the Spells whose activation is tested are theirs.
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kTurnOrReturn);
  Plain continuous = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
  Card spell = board.Place(opponent, LOCATION_SZONE, continuous, {.position = POS_FACEUP});
  // Takes its code from the Spell that will be returned, so it is a second card of the same name,
  // while the card after it is of another name.
  Card same =
      board.Place(opponent, LOCATION_HAND, {.code = spell.GetCode(), .type = continuous.type});
  Card other = board.Place(opponent, LOCATION_HAND, continuous);
  Card quick =
      board.Place(opponent, LOCATION_MZONE, {.code = spell.GetCode(), .type = TYPE_EFFECT});
  // The operations do nothing. They only give each card something to activate, so that a refusal
  // below can come from the lock and not from a card without an effect.
  for (Card c : {spell, same, other}) Activation(c).SetOperation([](const Call&) {}).Register();
  Ignition(quick, LOCATION_MZONE).SetOperation([](const Call&) {}).Register();
  Send(board, opponent, card).Trigger(card).By(me).Option(1).Choose(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(spell) || board.CanActivate(same));
  EXPECT_TRUE(board.CanActivate(other));
  // This monster bears the locked name too, but using its effect is not activating the card, so
  // the lock does not reach it.
  EXPECT_TRUE(board.CanActivate(quick));
}

TEST(GraveyardArrivals, TheTokensNeedTwoZonesAndCannotBeTributed) {
  for (int free : {2, 1}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kTokens);
    // The sent card fills a zone until it leaves. For free = 2, three others and the card take
    // four zones and two are open afterwards; for free = 1 all five are taken and one opens.
    board.Fill(me, LOCATION_MZONE, 5 - free);
    Send(board, me, card).Resolve();
    Group tokens = Duel::GetMatchingGroup(
        Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsType(TYPE_TOKEN); }));
    // With a single open zone no Token comes at all: the two are summoned together or not.
    EXPECT_EQ(tokens.size(), free == 2 ? 2 : 0);
    for (Card token : tokens) {
      EXPECT_TRUE(token.IsPosition(POS_FACEUP_DEFENSE));
      EXPECT_TRUE(token.IsHasEffect(EFFECT_UNRELEASABLE_SUM));
    }
  }
}

TEST(GraveyardArrivals, TheTokensAreAskedForAsWindPlants) {
  for (Filter locked : {Filter([](Card c) { return c.IsRace(RACE_INSECT); }),
                        Filter([](Card c) { return c.IsAttribute(ATTRIBUTE_EARTH); })}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kTokens);
    // The source stands on the opponent's side and the effect applies to its opponent, so the ban
    // on Insects or EARTH monsters falls on me. If the summon were asked about as either kind, it
    // would be refused and the count below would be 0.
    PlayerEffect(board.Place(opponent, LOCATION_MZONE), LOCATION_MZONE,
                 EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
        .SetTarget([locked](Effect, Card c) { return locked(c); })
        .Register();
    Send(board, me, card).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  }
}

TEST(GraveyardArrivals, TheDelayedTriggersAreOfferedAfterALaterMove) {
  struct Case {
    Passcode code;
    Location to;
  };
  for (auto [code, to] :
       {Case{kBanishedRevival, LOCATION_MZONE}, Case{kTurnOrReturn, LOCATION_GRAVE},
        Case{kTrapFromHand, LOCATION_GRAVE}, Case{kZeroCaller, LOCATION_GRAVE}}) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    // Each card under test needs something to work on: the Level 1 monster with 0 ATK and DEF is
    // for kZeroCaller, and the opponent's monster below is for kTurnOrReturn.
    board.Place(me, LOCATION_DECK, {.level = 1, .attack = 0, .defense = 0});
    board.Place(opponent, LOCATION_MZONE);
    Card after = board.Place(opponent, LOCATION_HAND);
    // The destruction is followed by another move in the same effect, so it is no longer the last
    // thing that happened when triggers are gathered. These four must be offered all the same.
    board.DestroyAmidEffect(opponent, card, after).By(me).Trigger(card).Resolve();
    EXPECT_TRUE(card.IsLocation(to));
  }
}

TEST(GraveyardArrivals, TheInsectSearchMaySummonANormalInsectAndDestroyOneAsStrong) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kInsectSearch);
  Card insect = board.Place(me, LOCATION_DECK, {.race = RACE_INSECT, .attack = 1800});
  // The limit is the ATK of the summoned Insect, 1800. A monster with 1700 falls short and one
  // with exactly 1800 counts, and so does the Insect itself, which is why it stands in the list
  // offered below.
  Card weaker = board.Place(opponent, LOCATION_MZONE, {.attack = 1700});
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  Send(board, me, card)
      .Trigger(card)
      .Yes()
      .Yes()
      .Offering({insect, stronger})
      .Choose(stronger)
      .Resolve();
  EXPECT_TRUE(insect.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(stronger.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(weaker.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_MZONE, kInsectSearch);
  // A new Insect is in the Deck, so the second copy does nothing because the count is spent and
  // not for want of a card.
  board.Place(me, LOCATION_DECK, {.race = RACE_INSECT});
  Send(board, me, second).Resolve();  // once per turn
}

TEST(GraveyardArrivals, TheInsectSearchStopsAtEitherNo) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kInsectSearch);
  Card insect = board.Place(me, LOCATION_DECK, {.race = RACE_INSECT});
  // The first answer accepts the summon and the second refuses the destruction, so the Insect
  // stays on the field.
  Send(board, me, card).Trigger(card).Yes().No().Resolve();
  EXPECT_TRUE(insect.IsLocation(LOCATION_MZONE));
  Board other;
  Card again = other.Place(me, LOCATION_MZONE, kInsectSearch);
  Card effect = other.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_INSECT});
  other.Place(me, LOCATION_DECK, {.race = RACE_INSECT, .level = 3});
  Send(other, me, again).Trigger(again).Resolve();  // no summon is asked for an Effect Monster
  EXPECT_TRUE(effect.IsLocation(LOCATION_HAND));
}

TEST(GraveyardArrivals, TheFacedownLossIsTheOpponentsChoice) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kFacedownLoss, kSet);
  Card held = board.Place(opponent, LOCATION_HAND);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  // The opponent picks even though the destruction is mine. Option 1 gives up the monster, so the
  // card in the hand is kept for the next step.
  board.Destroy(me, card).By(opponent).Option(1).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
  // The second copy is destroyed by the opponent instead of me, which shows that it does not
  // matter who destroys it. Only being face-down does, as the last copy shows.
  Card again = board.Place(me, LOCATION_MZONE, kFacedownLoss, kSet);
  board.Destroy(opponent, again).Resolve();  // only the hand is left: a discard
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(held.IsReason(REASON_DISCARD));
  Card faceup = board.Place(me, LOCATION_MZONE, kFacedownLoss);
  Card kept = board.Place(opponent, LOCATION_HAND);
  board.Destroy(opponent, faceup).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

TEST(GraveyardArrivals, TheTwiceRevivedUsesOneTriggerATurnAndEachOnce) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kTwiceRevived);
  Send(board, me, card).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  board.Banish(me, card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));  // not this turn
  // Two turn ends lead back to my own next turn, where the limit of one trigger a turn is fresh
  // but the Graveyard trigger stays used.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.SummonByEffect(card).Resolve();
  board.Banish(me, card).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  Send(board, me, card).Resolve();  // the Graveyard one was used: in another turn it is still spent
  // Another turn has to pass before the copy is tried. In the same turn the limit per turn would
  // refuse it as well, and nothing would be learned about the limit per duel.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card copy = board.Place(me, LOCATION_MZONE, kTwiceRevived);
  Send(board, me, copy).NeverOffering(copy).Resolve();  // once per duel, for every copy
  // The copy went to the Graveyard unanswered, so it is put back on the field to try its other
  // trigger, which the first card had used too.
  board.SummonByEffect(copy).Resolve();
  board.Banish(me, copy).NeverOffering(copy).Resolve();
}

TEST(GraveyardArrivals, TheBanishedRevivalComesBackOnlyFromACardEffectAndLeavesForBanishment) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kBanishedRevival);
  board.Destroy(opponent, card).By(me).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  // Having come back by its own effect, the card is banished when it leaves the field, so it never
  // reaches the Graveyard a second time.
  board.Destroy(opponent, card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  // A fresh copy was not revived, so it goes to the Graveyard as usual. That it stays there shows
  // that the count is shared by copies and not kept for each card.
  Card copy = board.Place(me, LOCATION_MZONE, kBanishedRevival);
  board.Destroy(opponent, copy).Resolve();  // once per turn
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  // A new Board gives an unused count, so the card stays in the Graveyard here because it was
  // destroyed by battle and not by an effect.
  Board battle({.turn_player = opponent});
  Card fought = battle.Place(me, LOCATION_MZONE, kBanishedRevival);
  battle.Attack(battle.Place(opponent, LOCATION_MZONE, {.attack = 3000}), fought).Resolve();
  EXPECT_TRUE(fought.IsLocation(LOCATION_GRAVE));
}

TEST(GraveyardArrivals, FromTheMonsterZoneATrapMayBeActivatedFromTheHand) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kTrapFromHand);
  Card trap = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  Card second = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  for (Card c : {trap, second}) Activation(c).SetOperation([](const Call&) {}).Register();
  // Checked before the send, so that the change to true below can only come from the effect.
  EXPECT_FALSE(board.CanActivate(trap));
  Send(board, me, card).Trigger(card).Resolve();
  EXPECT_TRUE(board.CanActivate(trap));
  board.Activate(trap).Resolve();
  EXPECT_FALSE(board.CanActivate(second));                                    // one Trap
  Send(board, me, board.Place(me, LOCATION_MZONE, kTrapFromHand)).Resolve();  // once per turn
  EXPECT_FALSE(board.CanActivate(second));
  Board hand;
  Card discarded = hand.Place(me, LOCATION_HAND, kTrapFromHand);
  Send(hand, me, discarded).Resolve();
}

TEST(GraveyardArrivals, TheSearchesFromTheDeckOrGraveyard) {
  struct Case {
    Passcode code;
    Plain wanted, missed;
  };
  // Each missed card fails by one trait: Level 5 where 4 is the most allowed, the searcher's own
  // name, or being an Effect Monster. The name matters in the Graveyard above all, where the
  // Tributed searcher itself lies.
  const Case cases[] = {
      {kWindSearch,
       {.attribute = ATTRIBUTE_WIND, .level = 4},
       {.attribute = ATTRIBUTE_WIND, .level = 5}},
      {kWindSearch, {.attribute = ATTRIBUTE_WIND}, {.code = kWindSearch}},
      {kSpellcasters, {.race = RACE_SPELLCASTER}, {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER}},
  };
  for (const Case& row : cases) {
    for (Location from : {LOCATION_DECK, LOCATION_GRAVE}) {
      SCOPED_TRACE(testing::Message() << row.code << " " << from);
      Board board;
      Card card = board.Place(me, LOCATION_MZONE, row.code);
      Card wanted = board.Place(me, from, row.wanted);
      board.Place(me, from, row.missed);
      // The wind card asks for a Tribute and not just any sending, so both searchers are Tributed
      // here.
      board.Tribute(me, card).Trigger(card).Resolve();
      EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    }
  }
}

// The probe sees the guarded card, but the search at resolution leaves it in the Graveyard.
TEST(GraveyardArrivals, TheSearchesLeaveAGuardedGraveyardCard) {
  for (Passcode code : {kWindSearch, kSpellcasters}) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    // A WIND Spellcaster meets the terms of both searchers, so only the effect put on it below can
    // keep it from being added.
    Card guarded =
        board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER});
    board.Affect(guarded, EFFECT_NECRO_VALLEY);
    board.Tribute(me, card).Trigger(card).Resolve();
    EXPECT_TRUE(guarded.IsLocation(LOCATION_GRAVE));
  }
}

TEST(GraveyardArrivals, TheSearchesAskWhereTheCardCameFromAndHowOften) {
  for (Passcode code : {kWindSearch, kSpellcasters}) {
    Board board;
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER});
    Send(board, me, board.Place(me, LOCATION_HAND, code)).Resolve();  // discarded
    Card first = board.Place(me, LOCATION_MZONE, code);
    board.Tribute(me, first).Trigger(first).Resolve();
    Card second = board.Place(me, LOCATION_MZONE, code);
    // The first search took the only card placed for it, so a new one is put in the Deck to leave
    // the spent count as the reason for the second refusal.
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER});
    board.Tribute(me, second).Resolve();
  }
  Board board;  // sent, not Tributed
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND});
  Send(board, me, board.Place(me, LOCATION_MZONE, kWindSearch)).Resolve();
}

TEST(GraveyardArrivals, TheSearchesAreOfferedAfterTheirSendingWasFollowed) {
  for (Passcode code : {kWindSearch, kSpellcasters}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    Card wanted =
        board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER});
    Card after = board.Place(me, LOCATION_HAND);
    // The Tribute is followed by another move in the same effect, and the trigger must still be
    // offered afterwards.
    board.TributeAmidEffect(me, card, after).Trigger(card).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  }
}

TEST(GraveyardArrivals, TheSpellcasterGrantsASecondNormalSummon) {
  Board board;
  board.Place(me, LOCATION_MZONE, kSpellcasters);
  Card first = board.Place(me, LOCATION_HAND);
  Card caster = board.Place(me, LOCATION_HAND, {.race = RACE_SPELLCASTER});
  Card warrior = board.Place(me, LOCATION_HAND);
  // This spends the usual Normal Summon. What remains is the extra one, which the Spellcaster may
  // use and the other monster may not.
  board.Summon(first).Resolve();
  EXPECT_FALSE(board.CanSummon(warrior));
  EXPECT_TRUE(board.CanSummon(caster));
}

// The set comes whole or not at all. A spare copy in the Deck changes nothing, a missing name
// stops the effect even with four cards there, and being sent from the Deck does not start it.
TEST(GraveyardArrivals, TheThreeNamedCardsComeOnlyTogether) {
  struct Case {
    std::vector<Passcode> deck;
    Location from;
    int added;
  };
  const Case cases[] = {
      {{kNamed[0], kNamed[1], kNamed[2], kNamed[0]}, LOCATION_HAND, 3},
      {{kNamed[0], kNamed[1], kNamed[2]}, LOCATION_MZONE, 3},
      {{kNamed[0], kNamed[0], kNamed[0], kNamed[1]}, LOCATION_HAND, 0},
      {{kNamed[0], kNamed[1], kNamed[2]}, LOCATION_DECK, 0},
  };
  for (const Case& row : cases) {
    Board board({.deck = 0});
    Card card = board.Place(me, row.from, kThreeNamed);
    Group each;
    for (Passcode code : row.deck) {
      Card named = board.Place(me, LOCATION_DECK, code);
      // Takes only the first copy of each name: the first row gives three cards and leaves out the
      // spare, the third row gives two.
      if (!each.IsExists([code](Card c) { return c.IsCode(code); })) each.AddCard(named);
    }
    Play send = Send(board, me, card);
    // The choice is scripted only where the effect is expected, since the other rows lead to no
    // selection.
    if (row.added == 3) (void)send.Choose(each);
    send.Resolve();
    int named = Duel::GetMatchingGroupCount(Own(me, LOCATION_HAND).Where([](Card c) {
      return c.IsCode({kNamed[0], kNamed[1], kNamed[2]});
    }));
    EXPECT_EQ(named, row.added);
    for (Card added : each) EXPECT_EQ(board.WasShown(added, opponent), row.added == 3);
  }
}

TEST(GraveyardArrivals, TheInsectCallerAnswersAtOnceFromItsOwnersZones) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kInsectCaller);
  Card insect = board.Place(me, LOCATION_HAND, {.race = RACE_INSECT});
  board.Place(me, LOCATION_HAND);
  Send(board, me, card).Trigger(card).Resolve();
  EXPECT_TRUE(insect.IsLocation(LOCATION_MZONE));
  Card stolen = board.Place(opponent, LOCATION_MZONE, kInsectCaller, {.owner = me});
  // This Insect stays in the hand through both of the refusals that follow, so neither is due to
  // having nothing to summon.
  board.Place(me, LOCATION_HAND, {.race = RACE_INSECT});
  Send(board, me, stolen).Resolve();  // the opponent controlled it
  Card late = board.Place(me, LOCATION_MZONE, kInsectCaller);
  Card after = board.Place(me, LOCATION_HAND);
  board.SendToGraveAmidEffect(me, late, after)
      .Resolve();  // the sending was not the last thing to happen
}

TEST(GraveyardArrivals, TheLockedSearchLocksTheNameOnceATurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kLockedSearch);
  // The search takes up to 1500 ATK: this card sits on the limit, and the next one, at 1600, is
  // just above it.
  Card wanted = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .attack = 1500});
  board.Place(me, LOCATION_DECK, {.attack = 1600});
  Card same = board.Place(me, LOCATION_MZONE, {.code = wanted.GetCode(), .type = TYPE_EFFECT});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  for (Card c : {same, other})
    Ignition(c, LOCATION_MZONE).SetOperation([](const Call&) {}).Register();
  Send(board, me, card).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // The monster shares the name of the card added, and its effect on the field is refused too, so
  // this lock covers effects and not only the playing of a card.
  EXPECT_FALSE(board.CanActivate(same));
  EXPECT_TRUE(board.CanActivate(other));
  Card second = board.Place(me, LOCATION_MZONE, kLockedSearch);
  // An ATK of 0 is within the limit, so the card stays in the Deck only because the count is
  // spent.
  Card left = board.Place(me, LOCATION_DECK, {.attack = 0});
  Send(board, me, second).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));  // once per turn
  Send(board, me, board.Place(me, LOCATION_HAND, kLockedSearch)).Resolve();
}

TEST(GraveyardArrivals, TheZeroCallerGainsOnAttackAndItsMonsterFallsAtTheEndPhase) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kZeroCaller);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                         {.position = POS_FACEUP_DEFENSE});
  // The battle must leave both monsters in place so that the attacker's ATK can be read
  // afterwards. An attacker is not destroyed by a Defense Position monster, and this keeps the
  // target on the field too.
  board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  board.Attack(card, foe).Resolve();
  EXPECT_EQ(card.GetAttack(), 1700);
  Card zero = board.Place(me, LOCATION_DECK, {.level = 1, .attack = 0, .defense = 0});
  // Only its DEF of 100 sets it apart from the card above, which shows that both values have to be
  // 0.
  board.Place(me, LOCATION_DECK, {.level = 1, .attack = 0, .defense = 100});
  board.Destroy(opponent, card).By(me).Trigger(card).Resolve();
  EXPECT_TRUE(zero.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(zero.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_TRUE(zero.IsLocation(LOCATION_GRAVE));
}

TEST(GraveyardArrivals, SummonedInTheOpponentsTurnTheZeroLastsToMyEndPhase) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kZeroCaller);
  Card zero = board.Place(me, LOCATION_DECK, {.level = 1, .attack = 0, .defense = 0});
  board.Destroy(opponent, card).By(me).Trigger(card).Resolve();
  board.EndTurn().Resolve();
  // The turn that just ended was the opponent's, so its End Phase does not count. The next turn
  // end passes through mine, and there the monster falls.
  EXPECT_TRUE(zero.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(zero.IsLocation(LOCATION_GRAVE));
  Board sent;
  Card plain = sent.Place(me, LOCATION_MZONE, kZeroCaller);
  sent.Place(me, LOCATION_DECK, {.level = 1, .attack = 0, .defense = 0});
  Send(sent, me, plain).Resolve();  // not destroyed: not offered
}

// Back in the Deck and summoned again by a second copy in my End Phase, the monster is that copy's
// to destroy, in my next End Phase.
TEST(GraveyardArrivals, TheZeroCallerDestroysOnlyTheMonsterThatItCalled) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_MZONE, kZeroCaller);
  Card second = board.Place(me, LOCATION_MZONE, kZeroCaller);
  Card zero = board.Place(me, LOCATION_DECK, {.level = 1, .attack = 0, .defense = 0});
  board.Destroy(opponent, first).By(me).Trigger(first).Resolve();
  ASSERT_TRUE(zero.IsLocation(LOCATION_MZONE));
  // Going through the Deck cuts the tie between the monster and the first copy, whose destruction
  // is still due in my End Phase.
  board
      .Do(opponent, [zero](const Call&) { Duel::SendtoDeck(zero, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  board.EndTurn().Resolve();
  // The Trap lets me destroy the second copy during the End Phase itself, so that the monster is
  // called again at the very time the first copy's destruction is due.
  Card quick = board.PlaceQuick(me, TYPE_TRAP, {.operation = [second](const Call&) {
                                  Duel::Destroy(second, REASON_EFFECT);
                                }});
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_END); }, quick)
      .Trigger(second)
      .Resolve();
  ASSERT_TRUE(second.IsLocation(LOCATION_GRAVE));
  // The first copy's End Phase has passed and the monster is still there: it has been summoned
  // anew, and the second copy counts from my next End Phase.
  EXPECT_TRUE(zero.IsLocation(LOCATION_MZONE));
  // This ends the opponent's turn, which does not count. The turn end after it is mine, and then
  // the second copy destroys the monster.
  board.EndTurn().Resolve();
  EXPECT_TRUE(zero.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(zero.IsLocation(LOCATION_GRAVE));
}

}  // namespace
