// The page's own texts (title, loading, failures, the ended screen, the
// note's close button, the notes that there is no sound, no language or no
// lesson file) in each of the program's languages, and the page put into
// the language chosen (language.js). Every language of the program's list
// needs its texts here; scripts/web.sh stops otherwise.
(function () {
  'use strict';
  const page = window.betaspektrometer;

  const TEXTS = {
    de: {
      locale: 'de-DE',
      title: 'Magnetfeldspektrometer für Betastrahlung',
      Downloading: 'Das Programm wird geladen …',
      Compiling: 'Das Programm wird vorbereitet …',
      Running: 'Das Programm startet …',
      failed: 'Das Programm konnte nicht starten: ',
      offline: 'Das Programm konnte nicht geladen werden, weil keine Verbindung zum Server besteht.',
      missing: (file, status) => `Das Programm konnte nicht geladen werden, weil der Server die Datei ${file} nicht liefert (${status}).`,
      noWasm: 'Dieser Browser kann das Programm nicht ausführen, weil ihm WebAssembly fehlt.',
      noWebGL: 'Dieser Browser kann das Programm nicht zeigen, weil ihm WebGL fehlt.',
      noDecompression: 'Dieser Browser ist zu alt, um das Programm aus dieser Datei auszupacken: Bitte die Datei mit einem neueren Browser öffnen.',
      retry: 'Erneut versuchen',
      crashed: 'Das Programm ist mit einem Fehler abgebrochen. Bitte die Seite neu laden.',
      ended: 'Das Programm wurde beendet.',
      restart: 'Neu starten',
      closeNote: 'Hinweis schließen',
      noSound: 'Dieser Browser kann keine Töne abspielen: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.',
      noLanguage: 'Diese Sprache ließ sich nicht laden, weil keine Verbindung zum Server besteht. Das Programm spricht weiter wie bisher.',
      noLessonFile: 'Die Unterrichtsdatei ließ sich nicht erstellen, weil keine Verbindung zum Server besteht.',
    },
    en: {
      locale: 'en',
      title: 'Magnetic spectrometer for beta radiation',
      Downloading: 'Loading the program …',
      Compiling: 'Preparing the program …',
      Running: 'Starting the program …',
      failed: 'The program could not start: ',
      offline: 'The program could not be loaded because there is no connection to the server.',
      missing: (file, status) => `The program could not be loaded because the server does not deliver the file ${file} (${status}).`,
      noWasm: 'This browser cannot run the program because it lacks WebAssembly.',
      noWebGL: 'This browser cannot show the program because it lacks WebGL.',
      noDecompression: 'This browser is too old to unpack the program from this file: please open the file in a newer browser.',
      retry: 'Try again',
      crashed: 'The program stopped with an error. Please reload the page.',
      ended: 'The program has ended.',
      restart: 'Start again',
      closeNote: 'Close note',
      noSound: 'This browser cannot play sounds: the counter tube\'s clicks cannot be heard. Everything else works as usual.',
      noLanguage: 'This language could not be loaded because there is no connection to the server. The program goes on in the language it spoke.',
      noLessonFile: 'The lesson file could not be made because there is no connection to the server.',
    },
    tr: {
      locale: 'tr-TR',
      title: 'Beta ışıması için manyetik spektrometre',
      Downloading: 'Program yükleniyor …',
      Compiling: 'Program hazırlanıyor …',
      Running: 'Program başlatılıyor …',
      failed: 'Program başlatılamadı: ',
      offline: 'Sunucuyla bağlantı olmadığı için program yüklenemedi.',
      missing: (file, status) => `Sunucu ${file} dosyasını göndermediği için program yüklenemedi (${status}).`,
      noWasm: 'Bu tarayıcıda WebAssembly olmadığı için program çalıştırılamıyor.',
      noWebGL: 'Bu tarayıcıda WebGL olmadığı için program gösterilemiyor.',
      noDecompression: 'Bu tarayıcı, programı bu dosyadan çıkaramayacak kadar eski: Lütfen dosyayı daha yeni bir tarayıcıyla açın.',
      retry: 'Yeniden dene',
      crashed: 'Program bir hatayla durdu. Lütfen sayfayı yeniden yükleyin.',
      ended: 'Program sona erdi.',
      restart: 'Yeniden başlat',
      closeNote: 'Notu kapat',
      noSound: 'Bu tarayıcı ses çalamıyor: GM tüpünün tıkırtıları duyulamaz. Geri kalan her şey her zamanki gibi çalışır.',
      noLanguage: 'Bu dil yüklenemedi, çünkü sunucuyla bağlantı yok. Program önceki dilde devam ediyor.',
      noLessonFile: 'Ders dosyası oluşturulamadı, çünkü sunucuyla bağlantı yok.',
    },
    ar: {
      locale: 'ar',
      title: 'مطياف مغناطيسي لأشعة بيتا',
      Downloading: 'جارٍ تحميل البرنامج …',
      Compiling: 'جارٍ تجهيز البرنامج …',
      Running: 'جارٍ تشغيل البرنامج …',
      failed: 'تعذّر تشغيل البرنامج: ',
      offline: 'تعذّر تحميل البرنامج لعدم وجود اتصال بالخادم.',
      missing: (file, status) => `تعذّر تحميل البرنامج لأن الخادم لا يرسل الملف ${file} (${status}).`,
      noWasm: 'لا يستطيع هذا المتصفح تشغيل البرنامج لأنه لا يدعم WebAssembly.',
      noWebGL: 'لا يستطيع هذا المتصفح عرض البرنامج لأنه لا يدعم WebGL.',
      noDecompression: 'هذا المتصفح قديم جدًا ولا يستطيع فكّ البرنامج من هذا الملف: يُرجى فتح الملف في متصفح أحدث.',
      retry: 'إعادة المحاولة',
      crashed: 'توقف البرنامج بسبب خطأ. يُرجى إعادة تحميل الصفحة.',
      ended: 'انتهى البرنامج.',
      restart: 'البدء من جديد',
      closeNote: 'إغلاق الملاحظة',
      noSound: 'لا يستطيع هذا المتصفح تشغيل الأصوات: لن تُسمع نقرات أنبوب غايغر. كل ما عدا ذلك يعمل كالمعتاد.',
      noLanguage: 'تعذّر تحميل هذه اللغة لعدم وجود اتصال بالخادم. يستمر البرنامج باللغة السابقة.',
      noLessonFile: 'تعذّر إنشاء ملف الدرس لعدم وجود اتصال بالخادم.',
    },
    uk: {
      locale: 'uk-UA',
      title: 'Магнітний спектрометр для бета-випромінювання',
      Downloading: 'Програма завантажується …',
      Compiling: 'Програма готується до запуску …',
      Running: 'Програма запускається …',
      failed: 'Не вдалося запустити програму: ',
      offline: 'Не вдалося завантажити програму, бо немає з’єднання із сервером.',
      missing: (file, status) => `Не вдалося завантажити програму, бо сервер не надає файл ${file} (${status}).`,
      noWasm: 'Цей браузер не може виконати програму, бо не підтримує WebAssembly.',
      noWebGL: 'Цей браузер не може показати програму, бо не підтримує WebGL.',
      noDecompression: 'Цей браузер застарий, щоб розпакувати програму з цього файлу: відкрийте файл у новішому браузері.',
      retry: 'Спробувати ще раз',
      crashed: 'Програма зупинилася через помилку. Перезавантажте сторінку.',
      ended: 'Програму завершено.',
      restart: 'Запустити знову',
      closeNote: 'Закрити примітку',
      noSound: 'Цей браузер не може відтворювати звуки: клацання лічильника не буде чути. Усе інше працює як завжди.',
      noLanguage: 'Цю мову не вдалося завантажити, бо немає з’єднання із сервером. Програма працює далі попередньою мовою.',
      noLessonFile: 'Не вдалося створити файл уроку, бо немає з’єднання із сервером.',
    },
    ru: {
      locale: 'ru-RU',
      title: 'Магнитный спектрометр бета-излучения',
      Downloading: 'Программа загружается …',
      Compiling: 'Программа подготавливается …',
      Running: 'Программа запускается …',
      failed: 'Не удалось запустить программу: ',
      offline: 'Не удалось загрузить программу: нет соединения с сервером.',
      missing: (file, status) => `Не удалось загрузить программу: сервер не отдаёт файл ${file} (${status}).`,
      noWasm: 'Этот браузер не может выполнить программу: в нём нет поддержки WebAssembly.',
      noWebGL: 'Этот браузер не может показать программу: в нём нет поддержки WebGL.',
      noDecompression: 'Этот браузер слишком старый, чтобы распаковать программу из этого файла: откройте файл в более новом браузере.',
      retry: 'Повторить',
      crashed: 'Программа остановилась из-за ошибки. Пожалуйста, перезагрузите страницу.',
      ended: 'Работа программы завершена.',
      restart: 'Запустить снова',
      closeNote: 'Закрыть примечание',
      noSound: 'Этот браузер не может воспроизводить звуки: щелчков счётчика не будет слышно. Всё остальное работает как обычно.',
      noLanguage: 'Этот язык не удалось загрузить: нет соединения с сервером. Программа продолжает работать на прежнем языке.',
      noLessonFile: 'Не удалось создать файл урока: нет соединения с сервером.',
    },
    pl: {
      locale: 'pl-PL',
      title: 'Spektrometr magnetyczny promieniowania beta',
      Downloading: 'Ładowanie programu …',
      Compiling: 'Przygotowywanie programu …',
      Running: 'Uruchamianie programu …',
      failed: 'Nie udało się uruchomić programu: ',
      offline: 'Nie udało się załadować programu, ponieważ nie ma połączenia z serwerem.',
      missing: (file, status) => `Nie udało się załadować programu, ponieważ serwer nie dostarcza pliku ${file} (${status}).`,
      noWasm: 'Ta przeglądarka nie może uruchomić programu, ponieważ nie obsługuje WebAssembly.',
      noWebGL: 'Ta przeglądarka nie może wyświetlić programu, ponieważ nie obsługuje WebGL.',
      noDecompression: 'Ta przeglądarka jest za stara, aby rozpakować program z tego pliku: otwórz plik w nowszej przeglądarce.',
      retry: 'Spróbuj ponownie',
      crashed: 'Program przerwał działanie z powodu błędu. Załaduj stronę ponownie.',
      ended: 'Program został zakończony.',
      restart: 'Uruchom ponownie',
      closeNote: 'Zamknij komunikat',
      noSound: 'Ta przeglądarka nie może odtwarzać dźwięków: kliknięć licznika G-M nie będzie słychać. Wszystko inne działa jak zwykle.',
      noLanguage: 'Nie udało się wczytać tego języka, ponieważ brak połączenia z serwerem. Program działa dalej w dotychczasowym języku.',
      noLessonFile: 'Nie udało się utworzyć pliku lekcji, ponieważ brak połączenia z serwerem.',
    },
  };

  // The page in a language: its texts, its direction (Arabic runs right to
  // left) and its language for screen readers and hyphenation. Again when
  // the program switches to another language.
  page.setLanguage = function (language) {
    const texts = TEXTS[language] || TEXTS.de;
    page.texts = texts;
    const html = document.documentElement;
    html.lang = language;
    html.dir = page.direction(language);
    document.title = texts.title;
    const put = (id, text) => { document.getElementById(id).textContent = text; };
    put('title', texts.title);
    put('ended-text', texts.ended);
    put('restart', texts.restart);
    put('retry', texts.retry);
    document.getElementById('note-close').setAttribute('aria-label', texts.closeNote);
  };
  page.setLanguage(page.language);
  document.getElementById('status').textContent = page.texts.Downloading;
})();
