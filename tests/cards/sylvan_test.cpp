#include "board.h"

namespace {

constexpr Passcode kNamer = 10406322, kGardener = 10530913, kPair = 10753491, kFighter = 11682713,
                   kSprouter = 20579538, kLink = 21903613, kSorter = 25824484;

const Plain kPlant = {.race = RACE_PLANT, .level = 3};
const Plain kBeast = {.race = RACE_BEAST, .level = 3};
const Plain kSpell = {.type = TYPE_SPELL};

// The player's Deck, the top card first.
std::vector<Card> Deck(Player player) {
  Group deck = Duel::GetDecktopGroup(player, Duel::GetFieldGroupCount(player, LOCATION_DECK));
  return {deck.cards().begin(), deck.cards().end()};
}

// Another card's effect excavates the top `count` cards of the player's Deck to the Graveyard.
Play ExcavateBy(Board& board, Player player, int count) {
  return board.Do(player, [count](const Call& call) {
    Duel::ConfirmDecktop(call.tp, count);
    Group top = Duel::GetDecktopGroup(call.tp, count);
    Duel::DisableShuffleCheck();
    Duel::SendtoGrave(top, REASON_EFFECT | REASON_EXCAVATE);
  });
}

// Another card's effect sends that Deck card to the Graveyard as excavated.
Play ExcavateCard(Board& board, Card card) {
  return board.Do(card.GetControler(), [card](const Call&) {
    Duel::DisableShuffleCheck();
    Duel::SendtoGrave(card, REASON_EFFECT | REASON_EXCAVATE);
  });
}

// The same, unseen, by an effect that then goes on to draw a card.
Play ExcavateCardAndDraw(Board& board, Card card) {
  return board.Do(card.GetControler(), [card](const Call& call) {
    Duel::DisableShuffleCheck();
    Duel::SendtoGrave(card, REASON_EFFECT | REASON_EXCAVATE);
    Duel::BreakEffect();
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  });
}

// ---- The excavations

// A Plant goes to the Graveyard and any other card to the bottom of the Deck. The count binds only
// the copy that used it.
TEST(Sylvan, TheExcavationsSendPlantsToTheGraveyardAndTheRestToTheBottom) {
  for (Plain top : {kPlant, kBeast, kSpell}) {
    bool plant = top.race == RACE_PLANT && top.type == TYPE_NONE;
    Board board;
    Card gardener = board.Place(me, LOCATION_MZONE, kGardener);
    Card second = board.Place(me, LOCATION_MZONE, kGardener);
    Card card = board.Place(me, LOCATION_DECK, top);
    board.Activate(gardener).Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_GRAVE), plant);
    EXPECT_TRUE(board.WasShown(card, opponent));
    if (!plant) {
      EXPECT_EQ(Deck(me).back(), card);
    }
    EXPECT_FALSE(board.CanActivate(gardener));
    EXPECT_TRUE(board.CanActivate(second));
  }
  // Nothing is revealed when the Deck cannot send a card to the Graveyard.
  Board board({.deck = 0});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kGardener)));
}

TEST(Sylvan, TheDrawerDrawsOnlyForAPlant) {
  for (bool plant : {true, false}) {
    Board board;
    Card sorter = board.Place(me, LOCATION_MZONE, kSorter);
    Card top = board.Place(me, LOCATION_DECK, plant ? kPlant : kBeast);
    board.Activate(sorter).Resolve();
    EXPECT_FALSE(board.CanActivate(sorter));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), plant ? 1 : 0);
    EXPECT_EQ(top.IsLocation(LOCATION_GRAVE), plant);
    if (!plant) {
      EXPECT_EQ(Deck(me).back(), top);
    }
  }
}

// The Xyz monster's declaration names a card that is no Extra Deck monster; the top card goes to
// the hand only when it bears that name and may go there.
TEST(Sylvan, TheNamerAddsTheDeclaredCardAndSendsAnyOtherToTheGraveyard) {
  struct Case {
    bool named;
    bool barred;
    bool to_hand;
  };
  for (auto [named, barred, to_hand] :
       {Case{true, false, true}, {false, false, false}, {true, true, false}}) {
    Board board;
    Card namer = board.Place(me, LOCATION_MZONE, kNamer);
    board.Attach(namer);
    Card top = board.Place(me, LOCATION_DECK, kBeast);
    if (barred) board.Affect(top, EFFECT_CANNOT_TO_HAND);
    Play play = board.Activate(namer, 0).Announce(named ? top.GetCode() : kGardener);
    (to_hand ? play : play.Decline(namer)).Resolve();
    EXPECT_EQ(top.IsLocation(LOCATION_HAND), to_hand);
    EXPECT_EQ(top.IsLocation(LOCATION_GRAVE), !to_hand);
    EXPECT_EQ(top.IsReason(REASON_EXCAVATE), !to_hand);
    EXPECT_FALSE(board.CanActivate(namer, 0));
  }
}

// Any effect that sends the player's Deck cards to the Graveyard, the opponent's too, lets the Xyz
// monster return a card to the top or bottom of the Deck; a Fusion, Synchro or Xyz monster goes
// unasked, a Link monster after the question.
TEST(Sylvan, TheNamerReturnsAFieldCardToTheTopOrTheBottom) {
  struct Case {
    Plain target;
    bool asked;
    bool bottom;
  };
  for (auto [target, asked, bottom] :
       {Case{kSpell, true, true},
        {kSpell, true, false},
        {{.type = TYPE_FUSION | TYPE_EFFECT}, false, false},
        {{.type = TYPE_LINK | TYPE_EFFECT, .level = 1}, true, true}}) {
    Board board;
    Card namer = board.Place(me, LOCATION_MZONE, kNamer);
    Card second = board.Place(me, LOCATION_MZONE, kNamer);
    board.Attach(namer);
    board.Attach(second);
    Card card =
        board.Place(opponent, target.type == TYPE_SPELL ? LOCATION_SZONE : LOCATION_MZONE, target);
    board.Place(me, LOCATION_DECK, kBeast);
    Play play = board
                    .Do(opponent,
                        [](const Call&) {
                          Duel::DiscardDeck(me, 1, REASON_EFFECT);
                          Duel::BreakEffect();
                          Duel::Draw(opponent, 1, REASON_EFFECT);
                        })
                    .By(me)
                    .Trigger(namer, 1)
                    .Choose({card});
    (asked ? play.Option(aux::Stringid(kNamer, bottom ? 3 : 2)) : play).Resolve();
    EXPECT_EQ(namer.GetOverlayCount(), 0);
    EXPECT_TRUE(card.IsLocation(LOCATION_DECK | LOCATION_EXTRA));
    if (card.IsLocation(LOCATION_DECK)) {
      EXPECT_EQ(bottom ? Deck(opponent).back() : Deck(opponent).front(), card);
    }
    board.Place(me, LOCATION_DECK, kBeast);
    board.Do(me, [](const Call&) { Duel::DiscardDeck(me, 1, REASON_EFFECT); })
        .NeverOffering(second)
        .Resolve();
  }
  // The field card is targeted.
  Board watched;
  Card namer = watched.Place(me, LOCATION_MZONE, kNamer);
  watched.Attach(namer);
  Card spell = watched.Place(opponent, LOCATION_SZONE, kSpell);
  Card watcher = watched.PlaceTargetWatcher(opponent);
  watched.Place(me, LOCATION_DECK, kBeast);
  watched.Do(me, [](const Call&) { Duel::DiscardDeck(me, 1, REASON_EFFECT); })
      .Trigger(namer, 1)
      .Choose({spell})
      .Respond(watcher)
      .By(me)
      .Option(aux::Stringid(kNamer, 2))
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// Only a card of the player's own Deck sent by an effect counts: not one sent from the hand, nor a
// card of the opponent's Deck.
TEST(Sylvan, TheNamersReturnAnswersOnlyTheDeck) {
  Board board;
  Card namer = board.Place(me, LOCATION_MZONE, kNamer);
  board.Attach(namer);
  board.Place(opponent, LOCATION_MZONE);
  Card in_hand = board.Place(me, LOCATION_HAND, kBeast);
  board.Place(opponent, LOCATION_DECK, kBeast);
  board
      .Do(opponent,
          [in_hand](const Call&) {
            Duel::SendtoGrave(in_hand, REASON_EFFECT);
            Duel::DiscardDeck(opponent, 1, REASON_EFFECT);
          })
      .NeverOffering(namer)
      .Resolve();
}

// ---- What answers an excavation to the Graveyard

TEST(Sylvan, TheGardenerRecoversASylvanSpellOrTrapOnlyWhenExcavated) {
  Board board;
  Card wanted = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_SYLVAN}});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_SYLVAN}});
  Card gardener = board.Place(me, LOCATION_DECK, kGardener);
  ExcavateCardAndDraw(board, gardener)
      .Trigger(gardener)
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));

  // Milled without being excavated, or sent from the hand, it does nothing.
  Card milled = board.Place(me, LOCATION_DECK, kGardener);
  Card discarded = board.Place(me, LOCATION_HAND, kGardener);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_SYLVAN}});
  board
      .Do(me,
          [discarded](const Call&) {
            Duel::DiscardDeck(me, 1, REASON_EFFECT);
            Duel::SendtoGrave(discarded, REASON_EFFECT);
          })
      .NeverOffering(milled)
      .NeverOffering(discarded)
      .Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
}

TEST(Sylvan, TheGardenerComesOutOfTheHandWhenASylvanMonsterGoesToTheGraveyard) {
  for (bool sylvan : {true, false}) {
    Board board;
    Card gardener = board.Place(me, LOCATION_HAND, kGardener);
    Card fallen = board.Place(opponent, LOCATION_MZONE,
                              sylvan ? Plain{.setcodes = {SET_SYLVAN}} : Plain{.race = RACE_PLANT});
    Play play = board.Destroy(me, fallen);
    (sylvan ? play.Trigger(gardener) : play.NeverOffering(gardener)).Resolve();
    EXPECT_EQ(gardener.IsLocation(LOCATION_MZONE), sylvan);
  }
}

TEST(Sylvan, TheFighterExcavatesAfterABattleAndReturnsToTheHand) {
  Board board;
  Card fighter = board.Place(me, LOCATION_MZONE, kFighter);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  Card top = board.Place(me, LOCATION_DECK, kPlant);
  board.Attack(fighter, victim).Trigger(fighter).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_GRAVE));

  Card excavated = board.Place(me, LOCATION_DECK, kFighter);
  ExcavateCardAndDraw(board, excavated).Trigger(excavated).Resolve();
  EXPECT_TRUE(excavated.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(excavated, opponent));

  // Banished before its effect resolves, it stays banished.
  Card gone = board.Place(me, LOCATION_DECK, kFighter);
  ExcavateCardAndDraw(board, gone)
      .Trigger(gone)
      .Meanwhile([gone] { Duel::Remove(gone, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(gone.IsLocation(LOCATION_REMOVED));
}

// The Special Summon excavates 1 or 2 as declared; with 1 card left it asks nothing.
TEST(Sylvan, ThePairExcavatesOneOrTwo) {
  {
    Board board;
    Card pair = board.Place(me, LOCATION_HAND, kPair);
    Card under = board.Place(me, LOCATION_DECK, kSpell);
    Card beast = board.Place(me, LOCATION_DECK, kBeast);
    Card plant = board.Place(me, LOCATION_DECK, kPlant);
    board.SummonByEffect(pair).Trigger(pair).Announce(2).Resolve();
    EXPECT_TRUE(plant.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Deck(me).back(), beast);
    EXPECT_EQ(Deck(me).front(), under);
  }
  {
    Board board;
    Card pair = board.Place(me, LOCATION_HAND, kPair);
    Card beast = board.Place(me, LOCATION_DECK, kBeast);
    Card spell = board.Place(me, LOCATION_DECK, kSpell);
    board.SummonByEffect(pair).Trigger(pair).Announce(2).First(beast).Resolve();
    std::vector<Card> deck = Deck(me);
    EXPECT_EQ(std::vector<Card>(deck.end() - 2, deck.end()), (std::vector<Card>{beast, spell}));
  }
  {
    Board board({.deck = 0});
    Card pair = board.Place(me, LOCATION_HAND, kPair);
    Card plant = board.Place(me, LOCATION_DECK, kPlant);
    board.SummonByEffect(pair).Trigger(pair).Resolve();
    EXPECT_TRUE(plant.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPair);
  Card first = board.Place(me, LOCATION_DECK, kPlant);
  Card second = board.Place(me, LOCATION_DECK, kPlant);
  board.SummonByEffect(pair).Decline(pair).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK) && second.IsLocation(LOCATION_DECK));
}

// Excavated, the pair calls a Level 1 Plant from the Deck, once per turn by name.
TEST(Sylvan, ThePairCallsALevelOnePlantOncePerTurn) {
  Board board;
  Card second = board.Place(me, LOCATION_DECK, kPair);
  Card more = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 1});
  Card wanted = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 1});
  board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 2});
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 1});
  Card pair = board.Place(me, LOCATION_DECK, kPair);
  ExcavateCardAndDraw(board, pair)
      .Trigger(pair)
      .Offering({wanted, more, second})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  ExcavateCard(board, second).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// The Tribute excavates to the Graveyard, then may put a Sprout monster back on top.
TEST(Sylvan, TheSprouterReturnsASproutMonsterAfterTheExcavation) {
  Board board;
  Card sprouter = board.Place(me, LOCATION_MZONE, kSprouter);
  Card sprout = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_SPROUT}});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_SPROUT}});
  Card top = board.Place(me, LOCATION_DECK, kBeast);
  board.Activate(sprouter, 0).Yes().Offering({sprout}).Choose({sprout}).Resolve();
  EXPECT_TRUE(sprouter.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(top.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Deck(me).front(), sprout);

  Card second = board.Place(me, LOCATION_MZONE, kSprouter);
  EXPECT_FALSE(board.CanActivate(second, 0));
}

// Excavated, it comes back at the declared Level, once per turn by name.
TEST(Sylvan, TheSprouterComesBackAtADeclaredLevel) {
  Board board;
  Card second = board.Place(me, LOCATION_DECK, kSprouter);
  Card sprouter = board.Place(me, LOCATION_DECK, kSprouter);
  ExcavateBy(board, me, 1).Trigger(sprouter).Announce(7).Resolve();
  EXPECT_TRUE(sprouter.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(sprouter.GetLevel(), 7);
  ExcavateBy(board, me, 1).NeverOffering(second).Resolve();
}

// The Link monster excavates 1 to 3 and summons up to 2 Plants, which are no Link Material; the
// rest go to the Graveyard.
TEST(Sylvan, TheLinkSummonsExcavatedPlants) {
  struct Case {
    bool accept;
    bool one_at_a_time;
  };
  for (auto [accept, one_at_a_time] : {Case{true, false}, {true, true}, {false, false}}) {
    SCOPED_TRACE(testing::Message() << accept << one_at_a_time);
    Board board;
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    Group materials = board.Fill(me, LOCATION_MZONE, 2, kPlant);
    Card beast = board.Place(me, LOCATION_DECK, kBeast);
    Card second = board.Place(me, LOCATION_DECK, kPlant);
    Card first = board.Place(me, LOCATION_DECK, kPlant);
    Play play = board.SpecialSummon(link).Choose(materials).Trigger(link).Announce(3);
    if (!accept) {
      play.No().Resolve();
      EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_GRAVE)), 5);
      continue;
    }
    if (one_at_a_time) {
      play.Yes().Choose({first}).Resolve();
    } else {
      play.Yes().Choose({first, second}).Resolve();
    }
    EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(first.IsCanBeLinkMaterial());
    EXPECT_EQ(second.IsLocation(LOCATION_MZONE), !one_at_a_time);
    EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE) && beast.IsReason(REASON_EXCAVATE));
  }
}

// With one card in the Deck, only 1 can be declared, and it is not asked.
TEST(Sylvan, TheLinkExcavatesTheLastCardUnasked) {
  Board board({.deck = 0});
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, kPlant);
  Card plant = board.Place(me, LOCATION_DECK, kPlant);
  board.SpecialSummon(link).Choose(materials).Trigger(link).Yes().Resolve();
  EXPECT_TRUE(plant.IsLocation(LOCATION_MZONE));
}

// The monsters it points to take the Level of a Plant in the Graveyard until the end of the turn.
TEST(Sylvan, TheLinkTunesTheMonstersItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card left = board.Place(me, LOCATION_MZONE, {.level = 3}, {.sequence = 0});
  Card right = board.Place(me, LOCATION_MZONE, {.level = 6}, {.sequence = 2});
  Card apart = board.Place(me, LOCATION_MZONE, {.level = 3}, {.sequence = 4});
  Card plant = board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 6});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST, .level = 5});
  board.Activate(link, 1).Offering({plant}).Choose({plant}).Resolve();
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 2});
  EXPECT_FALSE(board.CanActivate(link, 1));
  EXPECT_EQ(left.GetLevel(), 6);
  EXPECT_EQ(right.GetLevel(), 6);
  EXPECT_EQ(apart.GetLevel(), 3);
  board.EndTurn().Resolve();
  EXPECT_EQ(left.GetLevel(), 3);
}

// Excavated, the sorter orders the top cards; it is forced, and with 1 card it asks no number.
TEST(Sylvan, TheSorterArrangesTheTopOfTheDeck) {
  {
    Board board;
    Card lower = board.Place(me, LOCATION_DECK, kBeast);
    Card upper = board.Place(me, LOCATION_DECK, kSpell);
    Card sorter = board.Place(me, LOCATION_DECK, kSorter);
    ExcavateBy(board, me, 1).Forced(sorter).Announce(2).First(lower).Resolve();
    EXPECT_EQ(Deck(me).front(), lower);
    EXPECT_EQ(Deck(me)[1], upper);
  }
  Board board({.deck = 0});
  Card only = board.Place(me, LOCATION_DECK, kBeast);
  Card sorter = board.Place(me, LOCATION_DECK, kSorter);
  ExcavateBy(board, me, 1).Forced(sorter).Resolve();
  EXPECT_TRUE(only.IsLocation(LOCATION_DECK));
}

}  // namespace
